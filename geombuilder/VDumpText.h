// Writes the lines of a kind's dump text into a dump context's output stream; every line ends with
// an end-of-line and a point is its three coordinates separated by one blank.
#pragma once

#include <string>

namespace VMath {
class Vector3;
}

namespace Ostrel {

class VmDumpContext;

class VDumpText {
public:
    explicit VDumpText(VmDumpContext& ctx);

    VDumpText& Line(const std::wstring& text);
    VDumpText& Point(const std::wstring& label, const VMath::Vector3& point);

private:
    std::wostream* m_out;
};

}  // namespace Ostrel
