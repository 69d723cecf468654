// Reads spline point files: a point count, then that many x y z triples, decimal text in the classic locale,
// separated by any white space. No toolkit and no plug-in state, so tests and fuzzing compile it alone.
#pragma once

#include "core/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ostrel {

// The points in file order, or the reason the file gives no spline (empty when the points are usable).
struct VmSplinePointFile {
    std::vector<VMath::Vector3> points;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Parses the text of a point file. Points are read as they come: the count only bounds them, and a count
// that the text's length cannot hold is refused before anything is read. Numbers after the announced points
// are ignored. A leading UTF-8 byte-order mark is skipped.
VmSplinePointFile VmParseSplinePoints(std::string_view text);

// Reads the file at a UTF-8 path the same way, streaming it. Anything but a regular file is refused
// without waiting for it (a FIFO with no writer, a folder, a device).
VmSplinePointFile VmReadSplinePointFile(const std::string& path);

}  // namespace Ostrel
