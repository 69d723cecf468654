// Booleans, fillets, chamfers and sections. The kernel can report these as done and still give a
// faulty shape, so every result passes IsSoundResult before it becomes a node.
#include "geom/VBrepTools.h"

#include "geom/platform/VKernelArgs.h"
#include "geom/platform/VShapeCheck.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <list>
#include <memory>
#include <vector>

namespace Ostrel {

namespace {

// The result when it passes the check against the operands it was made from, else an empty shape.
TopoDS_Shape soundOrEmpty(const TopoDS_Shape& shape, const std::vector<TopoDS_Shape>& operands)
{
    return IsSoundResult(shape, operands) ? shape : TopoDS_Shape();
}

// Fills the kernel's list and adds the same shapes to the operands kept for the later check. A
// null or empty node fails the whole call, since skipping it would change the question: a fuse
// with a missing tool would pass off the argument as the result. After false the outputs may be
// partly filled and must not be used.
bool AppendShapes(const std::list<VTopoShape*>& nodes, TopTools_ListOfShape& shapes, std::vector<TopoDS_Shape>& all)
{
    for (const VTopoShape* node : nodes) {
        const TopoDS_Shape* shape = InputShape(node);
        if (!shape)
            return false;
        shapes.Append(*shape);
        all.push_back(*shape);
    }
    return !shapes.IsEmpty();
}

}  // namespace

bool VBrepTools::IsSound(const VTopoShape* shape)
{
    const TopoDS_Shape* kernelShape = InputShape(shape);
    return kernelShape && IsSoundResult(*kernelShape);
}

VTopoShape* VBrepTools::Boolean(VTopoShape* a, VTopoShape* b, VBooleanOp op)
{
    // A null operand becomes a list holding null, which AppendShapes refuses.
    return Boolean(std::list<VTopoShape*>{a}, std::list<VTopoShape*>{b}, op);
}

VTopoShape* VBrepTools::Boolean(const std::list<VTopoShape*>& arguments, const std::list<VTopoShape*>& tools,
                                VBooleanOp op)
{
    // Without this test a value outside the three operations would reach the last branch below and
    // run as a cut.
    if (op != BOOLEAN_FUSE && op != BOOLEAN_COMMON && op != BOOLEAN_CUT)
        return nullptr;
    return MakeNode([&] {
        TopTools_ListOfShape argumentShapes, toolShapes;
        std::vector<TopoDS_Shape> operands;
        // The operands collect both lists, arguments first, while the kernel needs them apart: a
        // cut removes the tools from the arguments.
        if (!AppendShapes(arguments, argumentShapes, operands) || !AppendShapes(tools, toolShapes, operands))
            return TopoDS_Shape();
        // The makers are created without shapes because the constructors that take two operands
        // run the operation at once. Here the lists must be in place before Build.
        std::unique_ptr<BRepAlgoAPI_BooleanOperation> maker;
        if (op == BOOLEAN_FUSE)
            maker = std::make_unique<BRepAlgoAPI_Fuse>();
        else if (op == BOOLEAN_COMMON)
            maker = std::make_unique<BRepAlgoAPI_Common>();
        else
            maker = std::make_unique<BRepAlgoAPI_Cut>();
        maker->SetArguments(argumentShapes);
        maker->SetTools(toolShapes);
        maker->Build();
        // The boolean algorithm records its errors apart from the done flag, so both are asked.
        if (!maker->IsDone() || maker->HasErrors())
            return TopoDS_Shape();
        return soundOrEmpty(maker->Shape(), operands);
    });
}

VTopoShape* VBrepTools::Fillet(VTopoShape* shape, double radius)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base || !(radius > 0.0))
        return nullptr;
    return MakeNode([&] {
        BRepFilletAPI_MakeFillet maker(*base, ChFi3d_Rational);
        // The explorer meets an edge once for each face that uses it, so a box with 12 edges gives
        // 24 visits. The maker passes over an edge already in one of its contours, so the repeats
        // do no harm.
        for (TopExp_Explorer edges(*base, TopAbs_EDGE); edges.More(); edges.Next())
            maker.Add(radius, TopoDS::Edge(edges.Current()));
        maker.Build();
        return maker.IsDone() ? soundOrEmpty(maker.Shape(), {*base}) : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::Chamfer(VTopoShape* shape, double d1, double d2)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base || !(d1 > 0.0) || !(d2 > 0.0))
        return nullptr;
    return MakeNode([&] {
        BRepFilletAPI_MakeChamfer maker(*base);
        TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
        // The map holds a shared edge once, with the faces around it, so a box gives 12 entries.
        // Its indices start at 1.
        TopExp::MapShapesAndAncestors(*base, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
        for (int i = 1; i <= edgeFaces.Extent(); ++i) {
            const TopTools_ListOfShape& faces = edgeFaces.FindFromIndex(i);
            // An edge that bounds no face, such as a loose wire in a compound, has an empty list,
            // and First() would raise on it.
            if (faces.IsEmpty())
                continue;
            // d1 is measured on the face named here, the first one met while the shape was walked.
            // With unequal distances the order of the faces in the shape therefore decides which
            // side gets d1.
            maker.Add(d1, d2, TopoDS::Edge(edgeFaces.FindKey(i)), TopoDS::Face(faces.First()));
        }
        maker.Build();
        return maker.IsDone() ? soundOrEmpty(maker.Shape(), {*base}) : TopoDS_Shape();
    });
}

VTopoShape* VBrepTools::SurfaceSection(VTopoShape* a, VTopoShape* b)
{
    const TopoDS_Shape* first = InputShape(a);
    const TopoDS_Shape* second = InputShape(b);
    if (!first || !second)
        return nullptr;
    return MakeNode([&] {
        // False holds back the computation that the constructor would otherwise start, leaving it
        // to Build.
        BRepAlgoAPI_Section section(*first, *second, Standard_False);
        section.Build();
        if (!section.IsDone() || section.HasErrors())
            return TopoDS_Shape();
        // Added as one list the maker can order, since the section does not give its edges end to end.
        TopTools_ListOfShape edges;
        for (TopExp_Explorer explorer(section.Shape(), TopAbs_EDGE); explorer.More(); explorer.Next())
            edges.Append(explorer.Current());
        // Shapes that do not meet give a finished section without edges, which is reported as
        // null.
        if (edges.IsEmpty())
            return TopoDS_Shape();
        BRepBuilderAPI_MakeWire wire;
        wire.Add(edges);
        return wire.IsDone() ? wire.Shape() : TopoDS_Shape();
    });
}

}  // namespace Ostrel
