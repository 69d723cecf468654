// Point interpolation through the kernel.
#include "geom/platform/VSplineInterpolation.h"

#include "core/math/Vector3.h"

#include <GeomAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt.hxx>

namespace Ostrel {

// Copies the points into the 1-based array the kernel expects, so points[0] lands at index 1, and
// returns the interpolated curve, or a null handle when the kernel reports that it is not done.
Handle(Geom_BSplineCurve) InterpolatePoints(const VMath::Vector3* points, int count)
{
    Handle(TColgp_HArray1OfPnt) array = new TColgp_HArray1OfPnt(1, count);
    for (int i = 0; i < count; ++i)
        array->SetValue(i + 1, gp_Pnt(points[i].x, points[i].y, points[i].z));
    GeomAPI_Interpolate interpolate(array, Standard_False, 0.0);
    interpolate.Perform();
    return interpolate.IsDone() ? interpolate.Curve() : Handle(Geom_BSplineCurve)();
}

}  // namespace Ostrel
