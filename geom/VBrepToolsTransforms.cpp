// Mirrors, scalings, rotations and translations, as copies or in place.
#include "geom/VBrepTools.h"

#include "core/math/Quaternion.h"
#include "core/math/Radian.h"
#include "geom/platform/VKernelArgs.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>


namespace Ostrel {

namespace {

// Applies similarity transforms to shapes. Small builders turn a centre and factor, a quaternion
// or an offset into a gp_Trsf, and one shared helper runs it through the kernel. The copying
// methods wrap the result in a new node, while the in-place ones write it back to the node they
// were given. Both families use the same builders, so a change to one of these affects the copy
// and the in-place form alike.
TopoDS_Shape transformed(const TopoDS_Shape& shape, const gp_Trsf& trsf)
{
    // Without a forced copy, a rigid move only changes the shape's location and shares its
    // geometry; a scale makes new geometry.
    BRepBuilderAPI_Transform maker(shape, trsf, Standard_False);
    return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
}

gp_Trsf scaling(const VMath::Vector3& centre, double factor)
{
    gp_Trsf trsf;
    // The centre stays fixed: with centre (1, 0, 0) and factor 3, the point (2, 0, 0) goes to (4,
    // 0, 0).
    trsf.SetScale(ToPnt(centre), factor);
    return trsf;
}

gp_Trsf rotation(const VMath::Quaternion& quaternion)
{
    VMath::Radian angle;
    VMath::Vector3 axis;
    quaternion.ToAngleAxis(angle, axis);
    gp_Trsf trsf;
    // The axis runs through the world origin, not the shape's middle, so a shape away from the
    // origin also changes place.
    trsf.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), ToDir(axis)), angle.valueRadians());
    return trsf;
}

gp_Trsf translation(const VMath::Vector3& offset)
{
    gp_Trsf trsf;
    trsf.SetTranslation(ToVec(offset));
    return trsf;
}

// Replaces the node's shape by its transformed copy; the node stays unchanged on failure.
template <class MakeTrsf>
bool transformInPlace(VTopoShape* node, MakeTrsf&& makeTrsf)
{
    const TopoDS_Shape* shape = InputShape(node);
    if (!shape)
        return false;
    TopoDS_Shape result;
    // The transform is built inside the guarded call, so a kernel failure there also leaves the
    // node alone. The null test catches a maker that ended without a result.
    if (!CallKernel([&] { result = transformed(*shape, makeTrsf()); }) || result.IsNull())
        return false;
    node->SetShape(result);
    return true;
}

}  // namespace

VTopoShape* VBrepTools::MakeMirror(VTopoShape* shape, const VMath::Vector3& p1, const VMath::Vector3& p2)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base || (p1.x == p2.x && p1.y == p2.y && p1.z == p2.z))
        return nullptr;
    return MakeNode([&] {
        gp_Trsf trsf;
        // This mirrors in the line through both points, not in a plane, which equals a half turn:
        // about the z axis (1, 0, 5) goes to (-1, 0, 5). Equal points are refused above because
        // they give no direction.
        trsf.SetMirror(gp_Ax1(ToPnt(p1), gp_Dir(gp_Vec(ToPnt(p1), ToPnt(p2)))));
        return transformed(*base, trsf);
    });
}

VTopoShape* VBrepTools::Scale(VTopoShape* shape, const VMath::Vector3& centre, double factor)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base)
        return nullptr;
    return MakeNode([&] { return transformed(*base, scaling(centre, factor)); });
}

VTopoShape* VBrepTools::Rotation(VTopoShape* shape, const VMath::Quaternion& quaternion)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base)
        return nullptr;
    return MakeNode([&] { return transformed(*base, rotation(quaternion)); });
}

VTopoShape* VBrepTools::Translate(VTopoShape* shape, const VMath::Vector3& offset)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base)
        return nullptr;
    return MakeNode([&] { return transformed(*base, translation(offset)); });
}

bool VBrepTools::ScaleInplace(VTopoShape* shape, const VMath::Vector3& centre, double factor)
{
    return transformInPlace(shape, [&] { return scaling(centre, factor); });
}

bool VBrepTools::RotationInplace(VTopoShape* shape, const VMath::Quaternion& quaternion)
{
    return transformInPlace(shape, [&] { return rotation(quaternion); });
}

bool VBrepTools::TranslateInplace(VTopoShape* shape, const VMath::Vector3& offset)
{
    return transformInPlace(shape, [&] { return translation(offset); });
}

}  // namespace Ostrel
