// A non-owning list of the outputs of other sources.
#include "geombuilder/VMultiSource.h"

#include "geomex/VBuildResult.h"
#include "geomex/VBuildSourceManager.h"

namespace Ostrel {

// Collects the shapes of other sources into one list that does not own them. AddInput records the
// sources, Build builds them and fills a list through doBuild, and GetOutput returns that list,
// which is null until a build has succeeded.
VMultiSource::VMultiSource() = default;

VMultiSource::~VMultiSource() = default;

void VMultiSource::AddInput(VBuildSource* source)
{
    // A null entry is kept (it fails the build); only a cycle is refused.
    if (!source || AcceptsInput(source))
        m_cached.inputs.Add(source);
}

const VBuildInput* VMultiSource::GetInputs() const
{
    return &GetInput();
}

VBuildInput& VMultiSource::GetInput() const
{
    // Without an owner there is nothing to resolve through, so the inputs are returned as they
    // are.
    if (GetOwner() && !m_cached.inputs.IsValid())
        m_cached.inputs.Update(GetOwner());
    return m_cached.inputs;
}

bool VMultiSource::IsModified() const
{
    return GetInput().IsModified() || VBuildSource::IsModified();
}

bool VMultiSource::Build()
{
    VBuildInput& inputs = GetInput();
    // Inputs build first, because the shapes listed below are theirs. Having no inputs passes here
    // and fails on the empty list.
    if (inputs.Size() != 0 && !inputs.Build())
        return false;
    SetModified(false);
    auto list = std::make_unique<VBuildResult>(false);
    doBuild(list.get());
    if (list->Size() == 0)
        return false;
    m_list = std::move(list);
    return true;
}

VBuildResult* VMultiSource::GetOutput() const
{
    return m_list.get();
}

std::unique_ptr<VBuildResult> VMultiSource::Detach()
{
    // Giving the list away leaves GetOutput null, so the source is marked as needing another
    // build.
    SetModified(true);
    return std::move(m_list);
}

void VMultiSource::ResolveInputs(VBuildSourceManager* manager)
{
    m_cached.inputs.Update(manager);
}

bool VMultiSource::doBuild(VBuildResult* result)
{
    std::list<VTopoShape*> shapes;
    GetInput().GetOutput(shapes);
    for (VTopoShape* shape : shapes)
        result->Add(shape);
    return result->Size() != 0;
}

}  // namespace Ostrel
