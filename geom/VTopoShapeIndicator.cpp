// The kernel progress adapter for B-rep files.

#include "geom/VTopoShapeIndicator.h"

#include <string>

#include <Message_ProgressScope.hxx>

#include "core/base/VmStringConverter.h"
#include "core/dll/VmProgressIndicator.h"

IMPLEMENT_STANDARD_RTTIEXT(VTopoShapeIndicator, Message_ProgressIndicator)

namespace {

// Registers the type descriptor while the library loads, before any thread reads a file.
const bool g_typeRegistered = [] {
    try {
        return !STANDARD_TYPE(VTopoShapeIndicator).IsNull();
    } catch (...) {
        return false;
    }
}();

}  // namespace

VTopoShapeIndicator::VTopoShapeIndicator(Ostrel::VmProgressIndicator* target) : m_target(target) {}

void VTopoShapeIndicator::Show(const Message_ProgressScope& scope, const Standard_Boolean)
{
    if (!m_target)
        return;
    const int pos = m_minimum + static_cast<int>(GetPosition() * (m_maximum - m_minimum));
    m_target->SetPos(pos);
    const char* name = scope.Name();
    if (name && *name)
        m_target->SetText(Ostrel::astring2wstring(name));
    else
        m_target->SetText(L"正在处理..." + std::to_wstring(pos) + L"%");
}

Standard_Boolean VTopoShapeIndicator::UserBreak()
{
    return Standard_False;
}
