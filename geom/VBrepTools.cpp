// Node conversion, curves, wires, faces, shells, solids and compounds.
#include "geom/VBrepTools.h"

#include "geom/VTopoShapeFactory.h"
#include "geom/platform/VKernelArgs.h"
#include "geom/platform/VSplineInterpolation.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrim_Builder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BSplineCurve.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

namespace Ostrel {

namespace {

// The smallest tolerance MakeWire leaves on the shapes it joins.
constexpr double kWireTolerance = 1e-5;

// Serves both MakePolyline and MakePolygon inside their kernel calls. The maker adds an edge from
// the last point to the new one and makes none for a point that coincides with the last. Three
// distinct points give two edges when open and three when closed.
TopoDS_Shape polygon(const VMath::Vector3* points, int count, bool closed)
{
    BRepBuilderAPI_MakePolygon maker;
    for (int i = 0; i < count; ++i)
        maker.Add(ToPnt(points[i]));
    // Close adds the edge back to the first point, so callers need not repeat that point at the
    // end of the array.
    if (closed)
        maker.Close();
    // Without a single edge, as when all points coincide, the maker is not done and the empty
    // shape stands for the failure.
    return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
}

}  // namespace

// The node leaves its smart pointer here, so from now on the caller must delete it.
VTopoShape* VBrepTools::Convert(const TopoDS_Shape& shape)
{
    return MakeTopoShapeNode(shape).release();
}

bool VBrepTools::IsSameShape(const VTopoShape* a, const VTopoShape* b)
{
    const TopoDS_Shape* first = InputShape(a);
    const TopoDS_Shape* second = InputShape(b);
    // IsEqual compares the shared kernel representation, the location and the orientation, not the
    // geometry: two boxes built separately with equal sizes differ, and so do a face and its
    // reversed copy. Two null nodes are not the same shape either.
    return first && second && first->IsEqual(*second);
}

bool VBrepTools::HoldsNothing(const VTopoShape* shape)
{
    const TopoDS_Shape* kernel = InputShape(shape);
    // Starts as true and is read after the kernel call has run, so a call that fails also counts
    // as holding nothing. The qualified name is needed because this member hides the namespace
    // function of the same name.
    bool nothing = true;
    return !kernel || !CallKernel([&] { nothing = Ostrel::HoldsNothing(*kernel); }) || nothing;
}

VTopoShape* VBrepTools::MakeVertex(const VMath::Vector3& point)
{
    return MakeNode([&] { return BRepBuilderAPI_MakeVertex(ToPnt(point)).Shape(); });
}

VTopoShape* VBrepTools::MakeLine(const VMath::Vector3& start, const VMath::Vector3& end)
{
    // Coincident ends give the line no direction. The comparison is exact; ends that differ by
    // less than the kernel's tolerance get past it, but then the edge maker is not done and the
    // result is still null.
    if (start.x == end.x && start.y == end.y && start.z == end.z)
        return nullptr;
    return MakeNode([&] {
        BRepBuilderAPI_MakeEdge maker(ToPnt(start), ToPnt(end));
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeCircle(const VMath::Vector3& centre, double radius, const VMath::Vector3& normal)
{
    if (radius < 0.0)
        return nullptr;
    return MakeNode([&] {
        BRepBuilderAPI_MakeEdge edge(gp_Circ(gp_Ax2(ToPnt(centre), ToDir(normal)), radius));
        if (!edge.IsDone())
            return TopoDS_Shape();
        // Wrapped in a wire of one edge so that the result can go straight to MakeFace, which
        // takes wires and refuses edges.
        BRepBuilderAPI_MakeWire wire(edge.Edge());
        return wire.IsDone() ? wire.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeEllipse(const VMath::Vector3& centre, double major, double minor,
                                    const VMath::Vector3& normal)
{
    // The kernel's ellipse needs major >= minor >= 0, and the radii are not swapped to fit: major
    // 2 with minor 3 gives null, while 3 and 3 passes.
    if (minor < 0.0 || major < minor)
        return nullptr;
    return MakeNode([&] {
        // The major radius lies along the frame's x direction, which the kernel derives from the
        // normal alone, so a caller cannot choose how the ellipse is turned within its plane.
        BRepBuilderAPI_MakeEdge edge(gp_Elips(gp_Ax2(ToPnt(centre), ToDir(normal)), major, minor));
        if (!edge.IsDone())
            return TopoDS_Shape();
        BRepBuilderAPI_MakeWire wire(edge.Edge());
        return wire.IsDone() ? wire.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeArc(const VMath::Vector3& start, const VMath::Vector3& end, const VMath::Vector3& centre)
{
    // Equal ends span no plane with the centre; a full circle has to come from MakeCircle.
    if (start.x == end.x && start.y == end.y && start.z == end.z)
        return nullptr;
    // The radius stays in double precision: rounded to a float, the circle misses the end points of
    // large arcs by more than the kernel's tolerance.
    const gp_Pnt c = ToPnt(centre), s = ToPnt(start), e = ToPnt(end);
    // Taken from start alone. End gives just its angle on the circle: with the centre at the
    // origin, start (1,0,0) and end (0,2,0), the arc stops at (0,1,0).
    const double radius = c.Distance(s);
    // The normal points so that start turns towards end by less than half a turn about it: about
    // the origin, start (1,0,0) and end (0,1,0) give (0,0,1).
    const gp_Vec normal = gp_Vec(c, s).Crossed(gp_Vec(c, e));
    // Zero when the centre lies on the line through start and end. That includes an exact half
    // circle, whose plane these three points leave open; MakeArc3Pts can build it. The test must
    // come before gp_Dir, which raises on a zero vector.
    if (normal.SquareMagnitude() == 0.0)
        return nullptr;
    return MakeNode([&] {
        const gp_Circ circle(gp_Ax2(c, gp_Dir(normal)), radius);
        GC_MakeArcOfCircle arc(circle, s, e, Standard_False);
        if (!arc.IsDone())
            return TopoDS_Shape();
        BRepBuilderAPI_MakeEdge edge(arc.Value());
        return edge.IsDone() ? edge.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeArc3Pts(const VMath::Vector3& start, const VMath::Vector3& end,
                                    const VMath::Vector3& middle)
{
    return MakeNode([&] {
        // The kernel wants the points in the order they are passed, so middle moves ahead of end.
        // Points on one line define no circle and leave the maker not done.
        GC_MakeArcOfCircle arc(ToPnt(start), ToPnt(middle), ToPnt(end));
        if (!arc.IsDone())
            return TopoDS_Shape();
        BRepBuilderAPI_MakeEdge edge(arc.Value());
        return edge.IsDone() ? edge.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeWire(std::list<VTopoShape*>& shapes)
{
    if (shapes.empty())
        return nullptr;
    return MakeNode([&] {
        // An item is joined to the wire built so far, not to those still to come, so the list must
        // be in an order that keeps the wire connected. The tolerances raised in the loop stay
        // raised even when the join fails.
        BRepBuilderAPI_MakeWire maker;
        ShapeFix_ShapeTolerance tolerance;
        for (VTopoShape* node : shapes) {
            const TopoDS_Shape* shape = InputShape(node);
            if (!shape || (shape->ShapeType() != TopAbs_WIRE && shape->ShapeType() != TopAbs_EDGE))
                continue;
            // Raise only: lowering the tolerance of an edge another face already relies on would
            // open that face's boundary.
            tolerance.LimitTolerance(*shape, kWireTolerance, 0.0, TopAbs_SHAPE);
            if (shape->ShapeType() == TopAbs_WIRE)
                maker.Add(TopoDS::Wire(*shape));
            else
                maker.Add(TopoDS::Edge(*shape));
        }
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakePolyline(VMath::Vector3* points, int count)
{
    if (!points || count < 2)
        return nullptr;
    return MakeNode([&] { return polygon(points, count, false); });
}

VTopoShape* VBrepTools::MakePolygon(VMath::Vector3* points, int count)
{
    if (!points || count < 2)
        return nullptr;
    return MakeNode([&] { return polygon(points, count, true); });
}

VTopoShape* VBrepTools::MakeSpline(VMath::Vector3* points, int count)
{
    if (!points || count < 2)
        return nullptr;
    return MakeNode([&] {
        // The interpolation reports failure with a null handle, which must not reach the edge
        // maker.
        Handle(Geom_BSplineCurve) curve = InterpolatePoints(points, count);
        if (curve.IsNull())
            return TopoDS_Shape();
        BRepBuilderAPI_MakeEdge edge(curve);
        return edge.IsDone() ? edge.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeFace(VTopoShape* wire)
{
    const TopoDS_Shape* shape = InputShape(wire);
    // Edges are refused too, so the result of MakeLine or MakeArc has to pass through MakeWire
    // first.
    if (!shape || shape->ShapeType() != TopAbs_WIRE)
        return nullptr;
    return MakeNode([&] {
        // False lets the maker use a surface other than a plane, so a wire whose edges already
        // share a curved surface can become a face.
        BRepBuilderAPI_MakeFace maker(TopoDS::Wire(*shape), Standard_False);
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeSphere(const VMath::Vector3& centre, double radius)
{
    // Written as a negation so that NaN is refused along with zero and negative radii.
    if (!(radius > 0.0))
        return nullptr;
    return MakeNode([&] {
        BRepPrimAPI_MakeSphere maker(ToPnt(centre), radius);
        // The primitive is built on demand and IsDone stays false until then, so without this call
        // the result would be null.
        maker.Build();
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeShell(const std::list<VTopoShape*>& shapes)
{
    // Not through MakeNode: a list without faces gives an empty shell, not null.
    TopoDS_Shell shell;
    // The shell is declared outside the call so that it outlives it. If the kernel fails halfway,
    // the partly filled shell is dropped.
    const bool ran = CallKernel([&] {
        BRepPrim_Builder builder;
        builder.MakeShell(shell);
        for (VTopoShape* node : shapes) {
            const TopoDS_Shape* shape = InputShape(node);
            if (shape && shape->ShapeType() == TopAbs_FACE)
                builder.AddShellFace(shell, TopoDS::Face(*shape));
        }
    });
    return ran ? Convert(shell) : nullptr;
}

VTopoShape* VBrepTools::MakeSolid(const std::list<VTopoShape*>& shapes)
{
    return MakeNode([&] {
        BRepBuilderAPI_MakeSolid maker;
        // Set once a shell has reached the maker; a list holding just wires, or a solid without
        // shells, leaves it false.
        bool any = false;
        for (VTopoShape* node : shapes) {
            const TopoDS_Shape* shape = InputShape(node);
            if (!shape)
                continue;
            switch (shape->ShapeType()) {
            case TopAbs_FACE: {
                // The solid maker takes shells, so the face gets one of its own. Two faces thus
                // become two shells; faces meant to bound the solid together should go through
                // MakeShell first.
                BRepPrim_Builder builder;
                TopoDS_Shell shell;
                builder.MakeShell(shell);
                builder.AddShellFace(shell, TopoDS::Face(*shape));
                maker.Add(shell);
                any = true;
                break;
            }
            case TopAbs_SHELL:
                maker.Add(TopoDS::Shell(*shape));
                any = true;
                break;
            case TopAbs_SOLID:
                // Inner shells are taken along with the outer one, so a solid with one cavity adds
                // two shells.
                for (TopExp_Explorer shells(*shape, TopAbs_SHELL); shells.More(); shells.Next()) {
                    maker.Add(TopoDS::Shell(shells.Current()));
                    any = true;
                }
                break;
            // Compounds are not opened, so shells inside them are passed over.
            default:
                break;
            }
        }
        // A solid without shells is no result.
        return any && maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::MakeCompound(const std::list<VTopoShape*>& shapes)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // The compound refers to the nodes' shapes without copying their geometry. Kinds are not
    // filtered, so compounds can nest, and a node listed twice is added twice.
    for (VTopoShape* node : shapes) {
        if (const TopoDS_Shape* shape = InputShape(node))
            builder.Add(compound, *shape);
    }
    return Convert(compound);
}

}  // namespace Ostrel
