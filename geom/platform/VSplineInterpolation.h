// The interpolating curve shared by VBrepTools::MakeSpline and VCurveTools::SplineToSegments.
#pragma once

#include <Geom_BSplineCurve.hxx>

namespace VMath {
class Vector3;
}

namespace Ostrel {

// Non-periodic curve through the points in order; null when the kernel builds none. May raise
// kernel exceptions (coincident points): call it inside CallKernel.
Handle(Geom_BSplineCurve) InterpolatePoints(const VMath::Vector3* points, int count);

}  // namespace Ostrel
