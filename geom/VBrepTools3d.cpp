// Box, cylinder and cone primitives.
#include "geom/VBrepTools3d.h"

#include "core/math/Math.h"
#include "geom/platform/VKernelArgs.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrim_Cone.hxx>
#include <BRepPrim_Cylinder.hxx>
#include <gp_Ax2.hxx>

namespace Ostrel {

namespace {

// The kernel's one-axis primitives sweep a full turn unless cut to an angle strictly inside (0, 360).
template <class Primitive>
TopoDS_Shape sweptShell(Primitive& primitive, double angleDegrees)
{
    // The angle must be set before Shell(), which builds the topology from it. 90 becomes about
    // 1.5708 radians; 0, 360 and negative values leave the primitive's default full turn.
    if (angleDegrees > 0.0 && angleDegrees < 360.0)
        primitive.Angle(angleDegrees * VMath::Math::fDeg2Rad);
    return primitive.Shell();
}

}  // namespace

VTopoShape* VBrepTools3d::MakeBox(const VMath::Vector3& corner, const VMath::Vector3& axis, const VMath::Vector3& size)
{
    return MakeNode([&] {
        // The axis becomes the frame's z, so size.z runs along it, and the corner is the box's
        // origin, not its centre.
        BRepPrimAPI_MakeBox maker(gp_Ax2(ToPnt(corner), ToDir(axis)), size.x, size.y, size.z);
        // IsDone stays false until the box is built.
        maker.Build();
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools3d::MakeCylinder(const VMath::Vector3& base, const VMath::Vector3& axis, double radius,
                                       double height, double angle)
{
    if (!(radius > 0.0) || !(height > 0.0))
        return nullptr;
    return MakeNode([&] {
        BRepPrim_Cylinder cylinder(gp_Ax2(ToPnt(base), ToDir(axis)), radius, height);
        return sweptShell(cylinder, angle);
    });
}

VTopoShape* VBrepTools3d::MakeCone(const VMath::Vector3& base, const VMath::Vector3& axis, double radius,
                                   double height, double radiusTop, double angle)
{
    // The top radius is left to the kernel: 0 gives a pointed cone, while one equal to the base
    // radius is refused, as that shape is a cylinder.
    if (!(radius > 0.0) || !(height > 0.0))
        return nullptr;
    return MakeNode([&] {
        BRepPrim_Cone cone(gp_Ax2(ToPnt(base), ToDir(axis)), radius, radiusTop, height);
        return sweptShell(cone, angle);
    });
}

}  // namespace Ostrel
