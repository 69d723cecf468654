// Building, copying and output hand-over of a build step.
#include "geomex/VBuildSource.h"

#include "core/platform/VmDiagnosticLog.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"

#include <string>
#include <unordered_set>
#include <vector>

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
    // An unmodified step answers with the outcome of its last build: after a failed rebuild the old
    // output stays for display, but it no longer matches the parameters.
    if (!IsModified())
        return m_output != nullptr && m_lastBuildSucceeded;
    if (!IsValid())
        return false;
    SetModified(false);
    m_lastBuildSucceeded = false;
    auto result = std::make_unique<VBuildResult>(true);
    doBuild(result.get());
    if (result->Size() == 0)
        return false;
    m_output = std::move(result);
    m_lastBuildSucceeded = true;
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
    CopyParametersFrom(other);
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

bool VBuildSource::DependsOn(const VBuildSource* step) const
{
    // Iterative and visiting each step once: a graph of shared inputs can be deep and wide.
    std::vector<const VBuildSource*> pending{this};
    std::unordered_set<const VBuildSource*> seen{this};
    while (!pending.empty()) {
        const VBuildSource* current = pending.back();
        pending.pop_back();
        if (current == step)
            return true;
        if (const VBuildInput* inputs = current->GetInputs()) {
            for (const VBuildSource* input : *inputs) {
                if (input && seen.insert(input).second)
                    pending.push_back(input);
            }
        }
    }
    return false;
}

bool VBuildSource::AcceptsInput(const VBuildSource* source) const
{
    if (!source)
        return false;
    if (!source->DependsOn(this))
        return true;
    VmDiagnosticLog(L"Build step " + std::to_wstring(m_id) + L": input " + std::to_wstring(source->GetId()) +
                    L" refused, it is built from this step");
    return false;
}

const VBuildInput* VBuildSource::GetInputs() const
{
    return nullptr;
}

std::wstring VBuildSource::GetInputIds() const
{
    return std::wstring();
}

void VBuildSource::SetInputIds(const std::wstring&) {}

void VBuildSource::ResolveInputs(VBuildSourceManager*) {}

}  // namespace Ostrel
