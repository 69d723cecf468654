// Extrusions, revolutions, lofts and pipe sweeps.
#include "geom/VBrepTools.h"

#include "geom/VPipeShellParam.h"
#include "geom/platform/VKernelArgs.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <memory>

namespace Ostrel {

namespace {

// Revolution angles outside [kMinRevolAngle, 2 pi] make a full turn.
constexpr double kMinRevolAngle = 0.01;

// A wire stays as it is, an edge becomes a wire of that one edge; other kinds give an empty wire.
TopoDS_Wire asWire(const TopoDS_Shape& shape)
{
    if (shape.ShapeType() == TopAbs_WIRE)
        return TopoDS::Wire(shape);
    if (shape.ShapeType() == TopAbs_EDGE) {
        BRepBuilderAPI_MakeWire maker(TopoDS::Edge(shape));
        // A failed build falls through to the null wire below, so one IsNull test covers both a
        // wrong kind of shape and an unusable edge.
        if (maker.IsDone())
            return maker.Wire();
    }
    return TopoDS_Wire();
}

}  // namespace

// The sweep vector is direction times length without normalising, so the length of direction
// counts: direction (0, 0, 2) with length 5 extrudes by 10 along z. A negative length extrudes the
// other way.
VTopoShape* VBrepTools::Extrude(VTopoShape* shape, double length, const VMath::Vector3& direction)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base)
        return nullptr;
    return MakeNode([&] {
        const gp_Vec vector(direction.x * length, direction.y * length, direction.z * length);
        // The base is not copied, so the result shares its geometry; the last flag lets the kernel
        // use simple surfaces such as planes and cylinders where the sweep allows.
        BRepPrimAPI_MakePrism maker(*base, vector, Standard_False, Standard_True);
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::Revol(VTopoShape* shape, const VMath::Vector3& point, const VMath::Vector3& direction,
                              double angle)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base)
        return nullptr;
    return MakeNode([&] {
        const gp_Ax1 axis(ToPnt(point), ToDir(direction));
        // Radians. Negative angles fall below the lower bound as well: -1.5 gives a full turn, not
        // a turn the other way, while 1.5 stays partial and exactly 2 pi still takes the
        // constructor with an angle.
        const bool fullTurn = angle < kMinRevolAngle || angle > 2.0 * M_PI;
        std::unique_ptr<BRepPrimAPI_MakeRevol> maker =
            fullTurn ? std::make_unique<BRepPrimAPI_MakeRevol>(*base, axis, Standard_False)
                     : std::make_unique<BRepPrimAPI_MakeRevol>(*base, axis, angle, Standard_False);
        return maker->IsDone() ? maker->Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeLoft(const std::list<VTopoShape*>& sections, bool solid)
{
    if (sections.size() < 2)
        return nullptr;
    return MakeNode([&] {
        BRepOffsetAPI_ThruSections maker(solid, Standard_False, 1e-6);
        int added = 0;
        for (VTopoShape* node : sections) {
            const TopoDS_Shape* shape = InputShape(node);
            if (!shape)
                continue;
            const TopoDS_Wire wire = asWire(*shape);
            if (!wire.IsNull()) {
                maker.AddWire(wire);
                ++added;
            }
        }
        // The size check on the list is not enough, since unsuitable sections are skipped: three
        // with one skipped still loft, two with one skipped give the null shape.
        if (added < 2)
            return TopoDS_Shape();
        // Turns off the kernel's own matching of the wires, which would align their start points
        // and directions and even out their edge counts. The sections go in as given, so they have
        // to correspond already.
        maker.CheckCompatibility(Standard_False);
        maker.Build();
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakePipeShell(const VPipeShellParam& param)
{
    const TopoDS_Shape* spineShape = InputShape(param.spine);
    if (!spineShape || param.profiles.empty())
        return nullptr;
    const TopoDS_Shape* auxiliary = InputShape(param.auxiliaryShape);
    const bool needsAuxiliary =
        param.mode == VPipeShellParam::MODE_SUPPORT || param.mode == VPipeShellParam::MODE_AUXILIARY_SPINE;
    // Checked before the kernel work starts, because these two modes dereference the pointer; the
    // other modes do not read it.
    if (needsAuxiliary && !auxiliary)
        return nullptr;
    return MakeNode([&] {
        const TopoDS_Wire spine = asWire(*spineShape);
        if (spine.IsNull())
            return TopoDS_Shape();
        BRepOffsetAPI_MakePipeShell maker(spine);
        switch (param.mode) {
        case VPipeShellParam::MODE_FRENET:
            maker.SetMode(Standard_True);
            break;
        case VPipeShellParam::MODE_FIXED:
            maker.SetMode(gp_Ax2(ToPnt(param.location), ToDir(param.direction)));
            break;
        case VPipeShellParam::MODE_BINORMAL:
            maker.SetMode(ToDir(param.direction));
            break;
        case VPipeShellParam::MODE_SUPPORT:
            // Unlike the other overloads used here, this one reports whether the kernel accepted
            // the shape as a support.
            if (!maker.SetMode(*auxiliary))
                return TopoDS_Shape();
            break;
        case VPipeShellParam::MODE_AUXILIARY_SPINE: {
            const TopoDS_Wire auxiliarySpine = asWire(*auxiliary);
            if (auxiliarySpine.IsNull())
                return TopoDS_Shape();
            maker.SetMode(auxiliarySpine, param.curvilinearEquivalence,
                          param.keepContact ? BRepFill_Contact : BRepFill_NoContact);
            break;
        }
        // The mode is a plain int, so values outside the enum can arrive; they keep the trihedron
        // the kernel starts with.
        default:
            break;
        }
        for (const VPipeShellParam::SectionProfile& profile : param.profiles) {
            const TopoDS_Shape* shape = InputShape(profile.profile);
            if (!shape)
                continue;
            if (profile.hasLocation) {
                const TopoDS_Vertex at = BRepBuilderAPI_MakeVertex(ToPnt(profile.location));
                maker.Add(*shape, at, profile.withContact, profile.withCorrection);
            } else {
                maker.Add(*shape, profile.withContact, profile.withCorrection);
            }
        }
        maker.Build();
        // MakeSolid works on the built shell, so IsDone has to be tested first. A sweep that
        // cannot be closed into a solid gives the null shape, not an open shell.
        if (!maker.IsDone() || !maker.MakeSolid())
            return TopoDS_Shape();
        return maker.Shape();
    });
}

}  // namespace Ostrel
