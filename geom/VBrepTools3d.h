// Solid primitives placed in a frame given by an origin and an axis (the kernel picks the x direction).
// Results belong to the caller; null reports a failure.
#pragma once

#include "geom/VTopoShape.h"

namespace VMath {
class Vector3;
}

namespace Ostrel {

class VBrepTools3d {
public:
    VBrepTools3d() {}
    ~VBrepTools3d() {}

    // Solid box from the frame origin along the frame's x, y and z by size.x, size.y, size.z.
    static VTopoShape* MakeBox(const VMath::Vector3& corner, const VMath::Vector3& axis, const VMath::Vector3& size);
    // The angles are degrees: strictly between 0 and 360 they cut the sweep, otherwise it is a full turn.
    // The results are shells (side face and end faces), not solids.
    static VTopoShape* MakeCylinder(const VMath::Vector3& base, const VMath::Vector3& axis, double radius,
                                    double height, double angle);
    static VTopoShape* MakeCone(const VMath::Vector3& base, const VMath::Vector3& axis, double radius,
                                double height, double radiusTop, double angle);
};

}  // namespace Ostrel
