// Curve sampling for previews and point-list sources.
#pragma once

#include <vector>

namespace VMath {
class Vector3;
}

namespace Ostrel {

class VCurveTools {
public:
    // Interpolates the points as VBrepTools::MakeSpline does and samples the curve at count equal
    // parameter steps, giving count + 1 points from its start to its end. False for fewer than three
    // points, a count below 2, or a kernel failure.
    static bool SplineToSegments(const std::vector<VMath::Vector3>& points, int count,
                                 std::vector<VMath::Vector3>& out);
};

}  // namespace Ostrel
