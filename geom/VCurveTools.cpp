// Spline sampling.
#include "geom/VCurveTools.h"

#include "core/math/Vector3.h"
#include "geom/platform/VKernelCall.h"
#include "geom/platform/VSplineInterpolation.h"

namespace Ostrel {

// Turns a point list into an interpolated B-spline and samples it evenly in parameter, not in arc
// length, so spacing along the curve can vary.
bool VCurveTools::SplineToSegments(const std::vector<VMath::Vector3>& points, int count,
                                   std::vector<VMath::Vector3>& out)
{
    if (points.size() < 3 || count < 2)
        return false;
    bool done = false;
    bool ran = CallKernel([&] {
        Handle(Geom_BSplineCurve) curve = InterpolatePoints(points.data(), static_cast<int>(points.size()));
        if (curve.IsNull())
            return;
        const double first = curve->FirstParameter(), last = curve->LastParameter();
        // With a range of 0 to 1 and count 4, the samples lie at 0, 0.25, 0.5, 0.75 and 1.
        const double step = (last - first) / count;
        out.resize(static_cast<size_t>(count) + 1);
        for (int i = 0; i <= count; ++i) {
            // Uses the end parameter itself, as first + count * step may round to slightly beside
            // it.
            const gp_Pnt p = curve->Value(i < count ? first + i * step : last);
            out[i] = VMath::Vector3(p.X(), p.Y(), p.Z());
        }
        done = true;
    });
    return ran && done;
}

}  // namespace Ostrel
