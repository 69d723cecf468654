// Building, resolving and gathering the inputs of a build method.
#include "geomex/VBuildInput.h"

#include "geomex/VBuildResult.h"
#include "geomex/VBuildSource.h"
#include "geomex/VBuildSourceManager.h"

#include <algorithm>

namespace Ostrel {

// Handles a method's inputs as one group, in the order they were added. The entries are plain
// pointers to steps owned elsewhere, and a null one fails Build and IsValid but is passed over by
// the other operations.
bool VBuildInput::Build()
{
    for (VBuildSource* source : m_sources) {
        if (!source || !source->Build())
            return false;
    }
    return true;
}

bool VBuildInput::IsModified() const
{
    return std::any_of(m_sources.begin(), m_sources.end(),
                       [](const VBuildSource* source) { return source && source->IsModified(); });
}

bool VBuildInput::IsValid() const
{
    return std::find(m_sources.begin(), m_sources.end(), nullptr) == m_sources.end();
}

void VBuildInput::Update(const VBuildSourceManager* manager)
{
    if (!manager)
        return;
    for (VBuildSource*& source : m_sources) {
        // Matching by id turns a pointer to step 3 of a copied graph into step 3 of manager's
        // graph.
        if (source)
            source = manager->FindBuilder(source->GetId());
    }
}

void VBuildInput::GetOutput(std::list<VTopoShape*>& shapes) const
{
    for (const VBuildSource* source : m_sources) {
        if (!source)
            continue;
        // A step listed twice adds its shapes twice.
        if (const VBuildResult* output = source->GetOutput())
            shapes.insert(shapes.end(), output->begin(), output->end());
    }
}

}  // namespace Ostrel
