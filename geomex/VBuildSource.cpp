// Building, copying and output hand-over of a build step.
#include "geomex/VBuildSource.h"

#include "geomex/VBuildResult.h"

namespace Ostrel {

VBuildSource::VBuildSource() = default;

VBuildSource::~VBuildSource() = default;

VBuildSource& VBuildSource::operator=(const VBuildSource& other)
{
    CopyFrom(other);
    return *this;
}

bool VBuildSource::Build()
{
    if (!IsModified())
        return m_output != nullptr;
    if (!IsValid())
        return false;
    SetModified(false);
    auto result = std::make_unique<VBuildResult>(true);
    doBuild(result.get());
    if (result->Size() == 0)
        return false;
    m_output = std::move(result);
    return true;
}

VBuildSource* VBuildSource::Clone() const
{
    return nullptr;
}

bool VBuildSource::CopyFrom(const VBuildSource& other)
{
    if (&other == this)
        return true;
    // The step keeps its own place: a step of a graph that took another step's content must still
    // be found under its id, or the inputs naming it would be stored as -1.
    m_output.reset();
    GetParameterManager() = other.GetParameterManager();
    SetModified(true);
    return true;
}

VBuildResult* VBuildSource::GetOutput() const
{
    return m_output.get();
}

std::unique_ptr<VBuildResult> VBuildSource::Detach()
{
    SetModified(true);
    return std::move(m_output);
}

void VBuildSource::AddInput(VBuildSource*) {}

std::wstring VBuildSource::GetInputIds() const
{
    return std::wstring();
}

void VBuildSource::SetInputIds(const std::wstring&) {}

void VBuildSource::ResolveInputs(VBuildSourceManager*) {}

}  // namespace Ostrel
