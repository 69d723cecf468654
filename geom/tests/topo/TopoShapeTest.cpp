// The shape tree over real kernel shapes: child lists and their order, rebuilds, empty and mismatched
// shapes, face-only builds, visitors that stop early, adders and parent links.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pnt.hxx>

#include "NodeUser.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShapeFactory.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoCompSolid.h"

using namespace Ostrel;

namespace {

// Records every node handed to it, in order; can refuse one kind to end that list after its first node.
class RecordingVisitor : public VTopoVisitor {
public:
    // The default, TOPO_SHAPE, is a kind that none of the overloads passes on, so a visitor made
    // without an argument refuses nothing.
    explicit RecordingVisitor(TopoShapeType refused = TOPO_SHAPE) : m_refused(refused) {}

    // These pointers are borrowed from the visited node, so they must not be followed once its
    // children have been rebuilt or deleted.
    std::vector<VTopoShape*> nodes;
    std::vector<TopoShapeType> kinds;

    // The kind comes from the overload that was called, not from the node's shape, so the record
    // shows which class answered.
    bool OnVisit(VTopoVertex* n) override { return Record(n, TOPO_VERTEX); }
    bool OnVisit(VTopoEdge* n) override { return Record(n, TOPO_EDGE); }
    bool OnVisit(VTopoWire* n) override { return Record(n, TOPO_WIRE); }
    bool OnVisit(VTopoFace* n) override { return Record(n, TOPO_FACE); }
    bool OnVisit(VTopoShell* n) override { return Record(n, TOPO_SHELL); }
    bool OnVisit(VTopoSolid* n) override { return Record(n, TOPO_SOLID); }
    bool OnVisit(VTopoCompSolid* n) override { return Record(n, TOPO_COMPSOLID); }
    bool OnVisit(VTopoCompound* n) override { return Record(n, TOPO_COMPOUND); }

private:
    // The node is stored before the answer is given, so a refused node still appears in the lists.
    bool Record(VTopoShape* node, TopoShapeType kind)
    {
        nodes.push_back(node);
        kinds.push_back(kind);
        return kind != m_refused;
    }
    TopoShapeType m_refused;
};

// Visit hands over only the direct children, so deeper levels are reached by calling this again on
// the returned nodes.
RecordingVisitor Children(VTopoShape* node, TopoShapeType refused = TOPO_SHAPE)
{
    RecordingVisitor visitor(refused);
    node->Visit(&visitor);
    return visitor;
}

// The argument shifts the box along x. Boxes at 0 and 50 span 0 to 10 and 50 to 60 and do not
// touch. Each call builds new sub-shapes, so faces from two calls are never the same shape to the
// kernel.
TopoDS_Shape Box(double x = 0)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10, 20, 30).Shape();
}

// Sub-shapes are added in the order given and stay shared with the originals, so IsSame can
// recognise them later.
TopoDS_Compound CompoundOf(const std::vector<TopoDS_Shape>& shapes)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& s : shapes)
        builder.Add(compound, s);
    return compound;
}

std::vector<TopoShapeType> Repeat(TopoShapeType kind, std::size_t n)
{
    return std::vector<TopoShapeType>(n, kind);
}

}  // namespace

TEST(TopoShape, BoxTreeFollowsTheKernelLevelByLevel)
{
    const TopoDS_Shape box = Box();
    VTopoSolid solid;
    solid.SetShape(box);
    ASSERT_TRUE(solid.Build(SHAPE_BUILD_FULL));
    // A successful build clears the modified mark that the node has carried since its creation.
    EXPECT_FALSE(solid.IsModified());

    // The solid's own face, wire, edge and vertex lists stay empty: everything lies in its shell.
    RecordingVisitor top = Children(&solid);
    ASSERT_EQ(top.kinds, Repeat(TOPO_SHELL, 1));
    VTopoShape* shell = top.nodes[0];
    EXPECT_EQ(shell->GetParent(), &solid);
    EXPECT_FALSE(shell->IsModified());

    RecordingVisitor faces = Children(shell);
    ASSERT_EQ(faces.kinds, Repeat(TOPO_FACE, 6));
    // The explorer and the child list advance in step, which ties the order of the children to the
    // kernel's as well as their number.
    TopExp_Explorer explorer(box, TopAbs_FACE);
    for (VTopoShape* face : faces.nodes) {
        ASSERT_TRUE(explorer.More());
        // Same sub-shape with the explorer's orientation and location, in the explorer's order.
        EXPECT_TRUE(face->GetShape().IsEqual(explorer.Current()));
        EXPECT_EQ(face->GetParent(), shell);
        explorer.Next();

        RecordingVisitor wires = Children(face);
        ASSERT_EQ(wires.kinds, Repeat(TOPO_WIRE, 1));
        RecordingVisitor edges = Children(wires.nodes[0]);
        // Each of the box's 12 edges borders two faces, so this walk meets them 24 times.
        ASSERT_EQ(edges.kinds, Repeat(TOPO_EDGE, 4));
        for (VTopoShape* edge : edges.nodes)
            EXPECT_EQ(Children(edge).kinds, Repeat(TOPO_VERTEX, 2));
    }
}

TEST(TopoShape, SecondBuildKeepsChildrenUntilTheShapeChanges)
{
    VTopoShell shell;
    shell.SetShape(TopExp_Explorer(Box(), TopAbs_SHELL).Current());
    ASSERT_TRUE(shell.Build(SHAPE_BUILD_FULL));
    const std::vector<VTopoShape*> first = Children(&shell).nodes;

    // With the shape unchanged the build succeeds without work, and equal pointers show that the
    // same nodes were kept.
    EXPECT_TRUE(shell.Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(Children(&shell).nodes, first);

    // A new shape marks the node; the stale children live until the next build.
    const TopoDS_Shape moved = TopExp_Explorer(Box(50), TopAbs_SHELL).Current();
    shell.SetShape(moved);
    EXPECT_TRUE(shell.IsModified());
    // Visiting does not trigger a build, so it still shows the old children here.
    EXPECT_EQ(Children(&shell).nodes, first);
    ASSERT_TRUE(shell.Build(SHAPE_BUILD_FULL));
    // The pointers in first are no longer used from here on, because the rebuild replaced those
    // nodes.
    RecordingVisitor rebuilt = Children(&shell);
    ASSERT_EQ(rebuilt.nodes.size(), 6u);
    EXPECT_TRUE(rebuilt.nodes[0]->GetShape().IsSame(TopExp_Explorer(moved, TopAbs_FACE).Current()));
}

TEST(TopoShape, CompoundListsEachSubShapeUnderItsOwnKind)
{
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(100, 0, 0)).Shape();
    const TopoDS_Shape face = TopExp_Explorer(Box(200), TopAbs_FACE).Current();
    VTopoCompound compound;
    // The order added is vertex, solid, face, but the visit goes by kind: solid, face, vertex. The
    // faces and vertices inside the box are not listed, since they belong to the solid.
    compound.SetShape(CompoundOf({vertex, Box(), face}));
    ASSERT_TRUE(compound.Build(SHAPE_BUILD_FULL));

    RecordingVisitor children = Children(&compound);
    const std::vector<TopoShapeType> expected = {TOPO_SOLID, TOPO_FACE, TOPO_VERTEX};
    EXPECT_EQ(children.kinds, expected);
    EXPECT_TRUE(children.nodes[2]->GetShape().IsSame(vertex));
}

TEST(TopoShape, RefusingVisitorEndsOnlyTheCurrentList)
{
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(100, 0, 0)).Shape();
    const TopoDS_Shape face = TopExp_Explorer(Box(200), TopAbs_FACE).Current();
    VTopoCompound compound;
    compound.SetShape(CompoundOf({Box(), Box(50), face, vertex}));
    ASSERT_TRUE(compound.Build(SHAPE_BUILD_FULL));

    // The first box is recorded and refused, so the second is never offered. The face and vertex
    // lists are still visited, as a refusal ends one list and not the whole visit.
    RecordingVisitor children = Children(&compound, TOPO_SOLID);
    const std::vector<TopoShapeType> expected = {TOPO_SOLID, TOPO_FACE, TOPO_VERTEX};
    EXPECT_EQ(children.kinds, expected);

    BRep_Builder builder;
    TopoDS_CompSolid compSolid;
    builder.MakeCompSolid(compSolid);
    builder.Add(compSolid, Box());
    builder.Add(compSolid, Box(50));
    VTopoCompSolid node;
    node.SetShape(compSolid);
    ASSERT_TRUE(node.Build(SHAPE_BUILD_FULL));
    // Both solids sit in the same list here, so a refusal leaves just the first of the two.
    EXPECT_EQ(Children(&node).kinds, Repeat(TOPO_SOLID, 2));
    EXPECT_EQ(Children(&node, TOPO_SOLID).kinds, Repeat(TOPO_SOLID, 1));
}

TEST(TopoShape, EmptyNodeNeverBuilds)
{
    VTopoSolid empty;
    EXPECT_TRUE(empty.IsNull());
    EXPECT_TRUE(empty.IsModified());
    EXPECT_EQ(empty.GetShapeType(), TOPO_SHAPE);
    EXPECT_FALSE(empty.Build(SHAPE_BUILD_FULL));
    // The repeat matters: a failed build must not clear the mark and let the next call report
    // success.
    EXPECT_FALSE(empty.Build(SHAPE_BUILD_FULL));
    EXPECT_FALSE(empty.Build(SHAPE_BUILD_FACES));
    EXPECT_TRUE(Children(&empty).nodes.empty());
    EXPECT_EQ(MakeTopoShapeNode(TopoDS_Shape()), nullptr);
}

TEST(TopoShape, ShapeOfAnotherKindFailsEveryBuildUntilReplaced)
{
    const TopoDS_Shape box = Box();
    VTopoFace face;
    face.SetShape(box);
    // The reported kind is that of the held shape, not of the node's class, which is how a face
    // node can answer TOPO_SOLID.
    EXPECT_EQ(face.GetShapeType(), TOPO_SOLID);
    EXPECT_FALSE(face.Build(SHAPE_BUILD_FULL));
    EXPECT_FALSE(face.Build(SHAPE_BUILD_FULL));
    EXPECT_TRUE(Children(&face).nodes.empty());

    // Failure is not permanent, and a shape of the right kind makes the same node buildable again.
    face.SetShape(TopExp_Explorer(box, TopAbs_FACE).Current());
    EXPECT_TRUE(face.Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(Children(&face).kinds, Repeat(TOPO_WIRE, 1));

    VTopoCompound compound;
    compound.SetShape(box);
    EXPECT_FALSE(compound.Build(SHAPE_BUILD_FACES));
}

TEST(TopoShape, FaceOnlyBuildListsFacesWithoutChildren)
{
    VTopoCompound compound;
    compound.SetShape(CompoundOf({Box(), Box(50)}));
    ASSERT_TRUE(compound.Build(SHAPE_BUILD_FACES));
    RecordingVisitor faces = Children(&compound);
    // Two boxes with 6 faces each give 12. The faces hang directly under the compound, with no
    // solid or shell nodes between them.
    ASSERT_EQ(faces.kinds, Repeat(TOPO_FACE, 12));
    // A face listed this way counts as unmodified even though its wires have not been listed.
    EXPECT_FALSE(faces.nodes[0]->IsModified());
    EXPECT_TRUE(Children(faces.nodes[0]).nodes.empty());

    VTopoShell shell;
    shell.SetShape(TopExp_Explorer(Box(), TopAbs_SHELL).Current());
    ASSERT_TRUE(shell.Build(SHAPE_BUILD_FACES));
    EXPECT_EQ(Children(&shell).kinds, Repeat(TOPO_FACE, 6));

    // A closed solid keeps all its faces in its shell, so the face-only build lists none.
    VTopoSolid solid;
    solid.SetShape(Box());
    // True with no children is a valid outcome, so success alone does not say that faces were
    // found.
    EXPECT_TRUE(solid.Build(SHAPE_BUILD_FACES));
    EXPECT_TRUE(Children(&solid).nodes.empty());
}

TEST(TopoShape, FactoryMakesTheNodeOfTheShapesKind)
{
    const TopoDS_Shape box = Box();
    const struct {
        TopoDS_Shape shape;
        TopoShapeType kind;
    } cases[] = {
        {CompoundOf({box}), TOPO_COMPOUND},
        {box, TOPO_SOLID},
        {TopExp_Explorer(box, TopAbs_SHELL).Current(), TOPO_SHELL},
        {TopExp_Explorer(box, TopAbs_FACE).Current(), TOPO_FACE},
        {TopExp_Explorer(box, TopAbs_WIRE).Current(), TOPO_WIRE},
        {TopExp_Explorer(box, TopAbs_EDGE).Current(), TOPO_EDGE},
        {TopExp_Explorer(box, TopAbs_VERTEX).Current(), TOPO_VERTEX},
    };
    for (const auto& c : cases) {
        std::unique_ptr<VTopoShape> node = MakeTopoShapeNode(c.shape);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetShapeType(), c.kind);
        // The factory sets the shape but does not build, so the caller has to call Build before
        // visiting children.
        EXPECT_TRUE(node->IsModified());
        // The node's own class answers the visitor for its kind, and builds the shape.
        RecordingVisitor self;
        // GetShapeType follows the shape and would be right even for a node of the wrong class.
        // SelfVisit hands over the node itself, so the overload it reaches reveals the class.
        node->SelfVisit(&self);
        EXPECT_EQ(self.kinds, Repeat(c.kind, 1));
        EXPECT_TRUE(node->Build(SHAPE_BUILD_FULL));
    }
}

TEST(TopoShape, AddersTakeOwnershipAndSetOnlyAMissingParent)
{
    VTopoShell shell;
    VTopoFace unrelated;
    // A null face is ignored, as the list of exactly two children below confirms.
    shell.AddFace(nullptr);
    auto first = std::make_unique<VTopoFace>();
    auto second = std::make_unique<VTopoFace>();
    // This parent is set before the face is added, so the adder must leave it as it is.
    second->SetParent(&unrelated);
    VTopoFace* firstRaw = first.get();
    VTopoFace* secondRaw = second.get();
    // Ownership passes to the shell, so the smart pointer has to let go or the face would be
    // deleted twice. The raw pointers kept above serve only for comparison.
    shell.AddFace(first.release());
    shell.AddFace(second.release());

    EXPECT_EQ(Children(&shell).nodes, (std::vector<VTopoShape*>{firstRaw, secondRaw}));
    EXPECT_EQ(firstRaw->GetParent(), &shell);
    // The parent link and ownership are separate: the shell owns this face although its parent is
    // another node.
    EXPECT_EQ(secondRaw->GetParent(), &unrelated);
}

TEST(TopoShape, BoundingBoxesAndVertexPoints)
{
    VTopoSolid solid;
    solid.SetShape(Box(5));
    // The box is read from the shape without any Build. It starts at x = 5 and is 10 wide, so it
    // ends at 15.
    const VMath::AxisAlignedBox box = solid.GetBBox();
    ASSERT_TRUE(box.isFinite());
    EXPECT_TRUE(box.getMinimum().positionEquals(VMath::Vector3(5, 0, 0), 1e-6));
    EXPECT_TRUE(box.getMaximum().positionEquals(VMath::Vector3(15, 20, 30), 1e-6));

    VTopoSolid empty;
    // A node without a shape reports the box from 0 to 1 on each axis, so callers get a finite box
    // here too.
    const VMath::AxisAlignedBox unit = empty.GetBBox();
    ASSERT_TRUE(unit.isFinite());
    EXPECT_EQ(unit.getMinimum(), VMath::Vector3(0, 0, 0));
    EXPECT_EQ(unit.getMaximum(), VMath::Vector3(1, 1, 1));

    // The vertex's location counts: a moved vertex reports where it is now.
    gp_Trsf move;
    move.SetTranslation(gp_Vec(1, 2, 3));
    // Moved leaves the stored point at (10, 0, 0) and puts the shift in the location, so (11, 2,
    // 3) comes out only if both are combined.
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(10, 0, 0)).Shape().Moved(TopLoc_Location(move));
    VTopoVertex node;
    node.SetShape(vertex);
    EXPECT_TRUE(node.GetVertex().positionEquals(VMath::Vector3(11, 2, 3), 1e-12));

    // An edge in a vertex node yields the zero vector, as does an empty shape. A real vertex at
    // the origin gives the same value, so the result alone cannot signal failure.
    node.SetShape(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)).Shape());
    EXPECT_EQ(node.GetVertex(), VMath::Vector3::ZERO);
    node.SetShape(TopoDS_Shape());
    EXPECT_EQ(node.GetVertex(), VMath::Vector3::ZERO);
}

TEST(TopoShape, LibraryWithoutTheKernelVisitsAndDeletesNodes)
{
    std::unique_ptr<VTopoShape> node = MakeTopoShapeNode(Box());
    ASSERT_TRUE(node->Build(SHAPE_BUILD_FULL));
    // The solid's one direct child is its shell. A node still marked modified would give -1
    // instead.
    EXPECT_EQ(CountDirectChildren(node.get()), 1);
    // The pointer is released first because DeleteNode deletes the node itself.
    DeleteNode(node.release());
}
