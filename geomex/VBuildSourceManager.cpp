// Ownership, creation by key and copying of a graph's build steps.
#include "geomex/VBuildSourceManager.h"

#include "core/base/TSingleton.h"
#include "geomex/VBuildSource.h"
#include "geomex/VBuilderFactory.h"

#include <memory>

namespace Ostrel {

// Owns the steps of a graph through raw pointers and hands out ids that are also indexes into the
// list. A step enters through AddBuilder, which is also the way in for steps made by key and for
// clones. Copying clones first, then swaps the lists, then redirects references.
VBuildSourceManager::~VBuildSourceManager()
{
    DeleteBuilders();
}

void VBuildSourceManager::DeleteBuilders()
{
    for (VBuildSource* step : m_steps)
        delete step;
    m_steps.clear();
}

int VBuildSourceManager::AddBuilder(VBuildSource* step)
{
    if (!step || step->GetOwner())
        return -1;
    // A graph cannot become its own step, directly or through a graph nested in it: it would build
    // itself without end and delete itself.
    for (const VBuildSourceManager* graph = this; graph;) {
        const auto* asStep = dynamic_cast<const VBuildSource*>(graph);
        if (!asStep)
            break;
        if (asStep == step)
            return -1;
        // Climbs one level: adding outer to a graph two levels below it is refused on the third
        // pass.
        graph = asStep->GetOwner();
    }
    step->SetOwner(this);
    // Read before push_back, so the count is the index the step is about to get.
    step->SetId(GetSourceCount());
    m_steps.push_back(step);
    return step->GetId();
}

VBuildSource* VBuildSourceManager::CreateBuilder(const std::wstring& key)
{
    VBuilderCreator* creator = TSingleton<VBuilderFactory>::Instance().GetCreator(key);
    if (!creator)
        return nullptr;
    VBuildSource* step = creator->Create();
    AddBuilder(step);
    return step;
}

VBuildSource* VBuildSourceManager::FindBuilder(int id) const
{
    if (id < 0 || id >= GetSourceCount())
        return nullptr;
    return m_steps[static_cast<std::size_t>(id)];
}

bool VBuildSourceManager::CopyBuildersFrom(const VBuildSourceManager& other)
{
    if (&other == this)
        return true;
    std::vector<std::unique_ptr<VBuildSource>> clones;
    clones.reserve(other.m_steps.size());
    for (const VBuildSource* step : other.m_steps) {
        std::unique_ptr<VBuildSource> clone;
        try {
            clone.reset(step->Clone());
        } catch (...) {
            // A Clone that throws counts like one that returns null; the clones made so far are
            // freed with the vector.
            return false;
        }
        if (!clone)
            return false;
        clones.push_back(std::move(clone));
    }
    // other may be nested in this manager and die here, so it is not read afterwards.
    DeleteBuilders();
    for (std::unique_ptr<VBuildSource>& clone : clones)
        AddBuilder(clone.release());
    // A second pass, because a step may refer to one with a higher id.
    for (VBuildSource* step : m_steps)
        step->ResolveInputs(this);
    return true;
}

}  // namespace Ostrel
