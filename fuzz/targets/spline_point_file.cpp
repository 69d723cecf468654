// The spline point file reader on any bytes. The modelling plug-in cannot be linked, so its reader is
// compiled in here; a result is either usable points or a reason with no points.
#include "designcmd/VmSplinePointFile.cpp"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Ostrel::VmSplinePointFile read =
        Ostrel::VmParseSplinePoints(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        if (!read.points.empty())
            __builtin_trap();
        return 0;
    }
    if (read.points.size() < 2 || read.points.size() > size / 6)
        __builtin_trap();
    for (size_t i = 0; i < read.points.size(); ++i) {
        const VMath::Vector3& p = read.points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            __builtin_trap();
        if (i > 0 && p == read.points[i - 1])
            __builtin_trap();
    }
    return 0;
}
