// Building, copying and dumping a build graph.
#include "geomex/VBuildManager.h"

#include "core/base/VmDumpContext.h"
#include "geomex/VBuildResult.h"

#include <memory>
#include <ostream>

namespace Ostrel {

// Lets a list of steps act as one step. Building, output and detaching go to the last step, so a
// step it does not depend on is not built. Copying replaces the steps first and the graph's own
// source data after that.
VBuildManager::VBuildManager() = default;

VBuildManager::~VBuildManager() = default;

VBuildManager& VBuildManager::operator=(const VBuildManager& other)
{
    CopyFrom(other);
    return *this;
}

VBuildSource* VBuildManager::LastSource() const
{
    // Ids count from 0, so with three steps the last is 2. An empty graph asks for -1, and the
    // callers check for null.
    return FindBuilder(GetSourceCount() - 1);
}

bool VBuildManager::IsModified() const
{
    const VBuildSource* last = LastSource();
    return last && (VBuildSource::IsModified() || last->IsModified());
}

bool VBuildManager::Build()
{
    VBuildSource* last = LastSource();
    if (!last || !last->Build())
        return false;
    // The base class Build is not called here, so the graph's own flag has to be cleared by hand,
    // or IsModified would stay true after a successful build.
    SetModified(false);
    return true;
}

void VBuildManager::Dump(VmDumpContext& ctx) const
{
    std::wostream* out = ctx.save();
    if (out)
        *out << L"VBuildManager Begin" << std::endl;
    for (auto it = beginBuilder(); it != endBuilder(); ++it)
        (*it)->Dump(ctx);
    if (out)
        *out << L"VBuildManager End" << std::endl;
}

VBuildSource* VBuildManager::Clone() const
{
    auto clone = std::make_unique<VBuildManager>();
    if (!clone->CopyFrom(*this))
        return nullptr;
    return clone.release();
}

bool VBuildManager::CopyFrom(const VBuildManager& other)
{
    if (&other == this)
        return true;
    // When other is one of this graph's steps (at any depth), dropping the old steps would delete
    // it half-way through the copy: copy from a clone of it instead.
    for (const VBuildManager* graph = &other; graph;) {
        // Climbs from other through its enclosing graphs until it meets this one or runs out of
        // owners.
        const VBuildSourceManager* owner = graph->GetOwner();
        if (owner == this) {
            const std::unique_ptr<VBuildSource> copy(other.Clone());
            const auto* clone = dynamic_cast<const VBuildManager*>(copy.get());
            return clone && CopyFrom(*clone);
        }
        graph = dynamic_cast<const VBuildManager*>(owner);
    }
    // The steps go first because only they can be refused, which leaves the source data untouched
    // on failure.
    if (!CopyBuildersFrom(other))
        return false;
    return VBuildSource::CopyFrom(other);
}

VBuildResult* VBuildManager::GetOutput() const
{
    const VBuildSource* last = LastSource();
    return last ? last->GetOutput() : nullptr;
}

std::unique_ptr<VBuildResult> VBuildManager::Detach()
{
    VBuildSource* last = LastSource();
    return last ? last->Detach() : nullptr;
}

bool VBuildManager::doBuild(VBuildResult*)
{
    return false;
}

}  // namespace Ostrel
