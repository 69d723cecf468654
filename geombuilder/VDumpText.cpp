// Lines of a kind's dump text.
#include "geombuilder/VDumpText.h"

#include "core/base/VmDumpContext.h"
#include "core/math/Vector3.h"

#include <ostream>

namespace Ostrel {

// Writes text and points to the stream obtained once from the context; a null stream makes both
// writers do nothing. Each returns the object, so calls can be chained.
VDumpText::VDumpText(VmDumpContext& ctx) : m_out(ctx.save()) {}

VDumpText& VDumpText::Line(const std::wstring& text)
{
    if (m_out)
        *m_out << text << std::endl;
    return *this;
}

VDumpText& VDumpText::Point(const std::wstring& label, const VMath::Vector3& point)
{
    if (m_out)
        *m_out << label << point.x << L' ' << point.y << L' ' << point.z << std::endl;
    return *this;
}

}  // namespace Ostrel
