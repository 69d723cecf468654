// Input handling and building of a build method.
#include "geomex/VBuildMethod.h"

#include "geomex/VBuildInput.h"
#include "geomex/VBuildSourceManager.h"

#include <locale>
#include <sstream>
#include <stdexcept>

namespace Ostrel {

// Connects a step to the steps it is made from. Build brings the inputs up to date before the
// method itself, and the id functions turn the input list into text and back. The list holds
// pointers only, so the steps stay with their graph.
VBuildMethod::VBuildMethod() : m_inputs(std::make_unique<VBuildInput>()) {}

VBuildMethod::~VBuildMethod() = default;

VBuildMethod& VBuildMethod::operator=(const VBuildMethod& other)
{
    CopyFrom(other);
    return *this;
}

void VBuildMethod::ResolveMissingInputs() const
{
    if (GetOwner() && !m_inputs->IsValid())
        m_inputs->Update(GetOwner());
}

VBuildInput& VBuildMethod::GetInput() const
{
    ResolveMissingInputs();
    return *m_inputs;
}

bool VBuildMethod::IsModified() const
{
    return GetInput().IsModified() || VBuildSource::IsModified();
}

bool VBuildMethod::Build()
{
    VBuildInput& inputs = GetInput();
    // Must be asked before the inputs are built, since building can clear their flags. The method
    // would then miss that its inputs had changed and could keep old shapes.
    if (inputs.IsModified())
        SetModified(true);
    if (inputs.Size() != 0 && !inputs.Build())
        return false;
    return VBuildSource::Build();
}

VBuildSource* VBuildMethod::Clone() const
{
    throw std::runtime_error("Can't create abstract class");
}

bool VBuildMethod::CopyFrom(const VBuildMethod& other)
{
    if (&other == this)
        return true;
    VBuildSource::CopyFrom(other);
    *m_inputs = *other.m_inputs;
    return true;
}

void VBuildMethod::AddInput(VBuildSource* source)
{
    if (AcceptsInput(source))
        m_inputs->Add(source);
}

const VBuildInput* VBuildMethod::GetInputs() const
{
    return &GetInput();
}

std::wstring VBuildMethod::GetInputIds() const
{
    // Stored in files: never the global locale's digit grouping.
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text << m_inputs->Size();
    // A missing input is written as -1, so the count still matches the ids that follow.
    for (const VBuildSource* input : *m_inputs)
        text << L' ' << (input ? input->GetId() : -1);
    return text.str();
}

void VBuildMethod::SetInputIds(const std::wstring& text)
{
    VBuildSourceManager* owner = GetOwner();
    if (!owner)
        return;
    // The old inputs go before the text is read, so text without a leading number leaves the
    // method with none.
    m_inputs->Clear();
    std::wistringstream stream(text);
    stream.imbue(std::locale::classic());
    int count = 0;
    if (!(stream >> count))
        return;
    int id = 0;
    while (stream >> id) {
        // For a method with id 3, the text "3 0 5 1" gives inputs 0 and 1: the count is read but
        // sets no limit, and 5 is skipped. The -1 of a missing input is skipped too.
        if (id < 0 || id >= GetId())
            continue;
        AddInput(owner->FindBuilder(id));
    }
}

void VBuildMethod::ResolveInputs(VBuildSourceManager* manager)
{
    m_inputs->Update(manager);
}

}  // namespace Ostrel

