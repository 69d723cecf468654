// Conversion of topology trees into presentation trees and the pair map kept on the way.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <memory>
#include <vector>

#include "geom/VBrepTools.h"
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "vizbridge/VTopoVizBimapDB.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

using namespace Ostrel;

namespace {

// The caller owns the node. The box has one corner at (x, 0, 0) and sides of 10, 20 and 30.
std::unique_ptr<VTopoShape> Box(double x = 0.0)
{
    return std::unique_ptr<VTopoShape>(VBrepTools::Convert(BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10, 20, 30).Shape()));
}

// Every topology node below and including `node`, parents before children, through a plain visitor.
class Collect : public VTopoVisitor {
public:
    std::vector<VTopoShape*> nodes;
    // Records the node before going down into it, which puts parents ahead of children, and passes
    // the same visitor on so one list collects the whole depth. Returning true lets the walk go on
    // to the next sibling.
    bool Take(VTopoShape* node)
    {
        nodes.push_back(node);
        node->Visit(this);
        return true;
    }
    bool OnVisit(VTopoVertex* n) override { return Take(n); }
    bool OnVisit(VTopoEdge* n) override { return Take(n); }
    bool OnVisit(VTopoWire* n) override { return Take(n); }
    bool OnVisit(VTopoFace* n) override { return Take(n); }
    bool OnVisit(VTopoShell* n) override { return Take(n); }
    bool OnVisit(VTopoSolid* n) override { return Take(n); }
    bool OnVisit(VTopoCompSolid* n) override { return Take(n); }
    bool OnVisit(VTopoCompound* n) override { return Take(n); }
};

// SelfVisit rather than Visit, so the root itself comes first, at index 0.
std::vector<VTopoShape*> TreeOf(VTopoShape* root)
{
    Collect collect;
    root->SelfVisit(&collect);
    return collect.nodes;
}

// The same over presentation shapes.
class CollectPrs : public VPrsVisitor {
public:
    std::vector<VPrsShape*> shapes;
    // Must keep the same parent-first order as Collect::Take, because the tests compare the two
    // lists index by index.
    bool Take(VPrsShape* shape)
    {
        shapes.push_back(shape);
        shape->Visit(this);
        return true;
    }
    bool OnVisit(VPrsVertex* s) override { return Take(s); }
    bool OnVisit(VPrsEdge* s) override { return Take(s); }
    bool OnVisit(VPrsWire* s) override { return Take(s); }
    bool OnVisit(VPrsFace* s) override { return Take(s); }
    bool OnVisit(VPrsShell* s) override { return Take(s); }
    bool OnVisit(VPrsSolid* s) override { return Take(s); }
    bool OnVisit(VPrsCompSolid* s) override { return Take(s); }
    bool OnVisit(VPrsCompound* s) override { return Take(s); }
};

std::vector<VPrsShape*> TreeOf(VPrsShape* root)
{
    CollectPrs collect;
    root->SelfVisit(&collect);
    return collect.shapes;
}

// A box made from the mesh lies inside the kernel's box of the node, which a mesh also widens by up
// to the deflection (0.1).
void ExpectSameBox(const VMath::AxisAlignedBox& actual, const VMath::AxisAlignedBox& expected)
{
    // In a helper, ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(actual.isFinite());
    VMath::AxisAlignedBox widened = expected;
    // Merging a point just beyond each corner grows the box by 1e-6 on every side, which absorbs
    // rounding in the containment check.
    widened.merge(expected.getMinimum() - VMath::Vector3(1e-6, 1e-6, 1e-6));
    widened.merge(expected.getMaximum() + VMath::Vector3(1e-6, 1e-6, 1e-6));
    EXPECT_TRUE(widened.contains(actual)) << actual << " " << expected;
    // Containment alone would also pass for a box far too small, so both corners must lie close to
    // the expected ones as well.
    EXPECT_TRUE(actual.getMinimum().positionEquals(expected.getMinimum(), 0.1 + 1e-6)) << actual << " " << expected;
    EXPECT_TRUE(actual.getMaximum().positionEquals(expected.getMaximum(), 0.1 + 1e-6)) << actual << " " << expected;
}

}  // namespace

TEST(Convert, BoxGivesSolidShellSixFacesOfFourEdgesMappedBothWays)
{
    std::unique_ptr<VTopoShape> box = Box();
    // Convert copies the id of the node it is called with onto the shape it returns. The loop
    // below expects 42 on the root and -1 on every shape beneath it.
    box->SetId(42);
    VTopoVizBimapDB map;
    // The first conversion hands the tree to the caller. A repeated call answers the same pointer,
    // so that result must not go into a second unique_ptr.
    std::unique_ptr<VPrsShape> shape(map.Convert(box.get()));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetShapeType(), PRS_SOLID);
    auto* solid = static_cast<VPrsSolid*>(shape.get());
    ASSERT_EQ(solid->Children<VPrsShell>().Size(), 1u);
    // Faces hang under the shell; the solid's own face list stays empty.
    EXPECT_TRUE(solid->Children<VPrsFace>().IsEmpty());
    VPrsShell* shell = solid->Children<VPrsShell>().At(0);
    ASSERT_EQ(shell->Children<VPrsFace>().Size(), 6u);
    for (const auto& face : shell->Children<VPrsFace>()) {
        EXPECT_FALSE(face->VertexBuffer().empty());
        EXPECT_FALSE(face->IndexBuffer().empty());
        EXPECT_EQ(face->NormalBuffer().size(), face->VertexBuffer().size());
        EXPECT_EQ(face->SilhouetteBuffer().size(), 8u);
        ASSERT_EQ(face->Children<VPrsWire>().Size(), 1u);
        const VPrsWire* wire = face->Children<VPrsWire>().At(0);
        ASSERT_EQ(wire->Children<VPrsEdge>().Size(), 4u);
        for (const auto& edge : wire->Children<VPrsEdge>()) {
            EXPECT_GE(edge->PointBuffer().size(), 6u);
            EXPECT_EQ(edge->Children<VPrsVertex>().Size(), 2u);
        }
    }

    const std::vector<VTopoShape*> nodes = TreeOf(box.get());
    const std::vector<VPrsShape*> shapes = TreeOf(shape.get());
    // Nodes are not shared between parents: 1 solid, 1 shell, 6 faces, 6 wires, 6 x 4 = 24 edges
    // and 24 x 2 = 48 vertices make 86, although a box has only 12 edges and 8 corners.
    ASSERT_EQ(nodes.size(), 86u);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(shapes.size(), nodes.size());
    EXPECT_EQ(map.Size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Equal indexes mean partners only because both walks go parent first and the conversion
        // keeps the order of the children.
        EXPECT_EQ(map.Find(nodes[i]), shapes[i]);
        EXPECT_EQ(map.Find(shapes[i]), nodes[i]);
        ExpectSameBox(shapes[i]->GetBBox(), nodes[i]->GetBBox());
        EXPECT_EQ(shapes[i]->GetId(), i == 0 ? 42 : -1);
    }
    // A parent-first walk ends at the last child of the deepest level, here the second vertex of
    // the last edge, so the casts to vertex kinds hold.
    const VPrsVertex* vertex = static_cast<VPrsVertex*>(shapes.back());
    EXPECT_EQ(vertex->GetVertex(), static_cast<VTopoVertex*>(nodes.back())->GetVertex());

    // Converting again makes nothing new.
    EXPECT_EQ(map.Convert(box.get()), shape.get());
    EXPECT_EQ(map.Size(), nodes.size());

    // Deleting the solid's pairs reaches every level; an unpaired shape changes nothing.
    VPrsSolid stranger;
    map.Delete(&stranger);
    // The cast chooses the overload; a bare nullptr would fit both Delete functions and not
    // compile.
    map.Delete(static_cast<VTopoShape*>(nullptr));
    EXPECT_EQ(map.Size(), nodes.size());
    // Only pairs go. The shapes stay alive in the unique_ptr, and the nodes in the box.
    map.Delete(shape.get());
    EXPECT_EQ(map.Size(), 0u);
    for (VTopoShape* node : nodes)
        EXPECT_EQ(map.Find(node), nullptr);
}

TEST(Convert, DeleteByNodeAndDeleteAllDropOnlyPairs)
{
    std::unique_ptr<VTopoShape> box = Box();
    VTopoVizBimapDB map;
    std::unique_ptr<VPrsShape> shape(map.Convert(box.get()));
    // Index 0 is the solid, 1 the shell and 2 the first face. The nodes below the solid are there
    // because Convert has built the box.
    VTopoShape* face = TreeOf(box.get())[2];
    ASSERT_EQ(face->GetShapeType(), TOPO_FACE);
    map.Delete(face);
    // The face, its wire, four edges and eight vertices.
    EXPECT_EQ(map.Size(), 86u - 14u);
    EXPECT_NE(map.Find(box.get()), nullptr);

    // The copy has its own set of pairs over the same pointers, so emptying the first map leaves
    // its 72 pairs in place.
    VTopoVizBimapDB copy(map);
    map.DeleteAll();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(copy.Size(), 86u - 14u);
    // Refused pairs: either side already paired, or a null side.
    EXPECT_FALSE(copy.Add(box.get(), shape.get()));
    VPrsSolid other;
    // The new shape is free, but the box node already has a partner, and one taken side is enough
    // to refuse.
    EXPECT_FALSE(copy.Add(box.get(), &other));
    EXPECT_FALSE(copy.Add(nullptr, &other));
    // The face lost its pair before the map was copied, so both sides are free here. The map does
    // not own what it pairs, so a shape on the stack will do.
    EXPECT_TRUE(copy.Add(face, &other));
}

TEST(Convert, NullEmptyAndUntessellableShapesGiveNull)
{
    VTopoVizBimapDB map;
    EXPECT_EQ(map.Convert(nullptr), nullptr);
    VTopoSolid empty;
    EXPECT_EQ(map.Convert(&empty), nullptr);
    EXPECT_EQ(map.Size(), 0u);

    std::unique_ptr<VTopoShape> box = Box();
    // The face has to exist before TreeOf can find it, so the box is built here instead of waiting
    // for Convert.
    box->Build(SHAPE_BUILD_FULL);
    VTopoShape* face = TreeOf(box.get())[2];
    // The tolerance is static and shared with the other tests in the process. It is put back
    // before the next ASSERT, which could otherwise leave the test with meshing still disabled.
    const double tolerance = VTopoFaceExplor::GetTolerance();
    VTopoFaceExplor::SetTolerance(0.0);
    EXPECT_EQ(map.Convert(face), nullptr);
    EXPECT_EQ(map.Find(face), nullptr);
    // Below the top, failing faces are dropped with their subtrees and the rest stays.
    std::unique_ptr<VPrsShape> shape(map.Convert(box.get()));
    VTopoFaceExplor::SetTolerance(tolerance);
    ASSERT_NE(shape, nullptr);
    const VPrsShell* shell = static_cast<VPrsSolid*>(shape.get())->Children<VPrsShell>().At(0);
    EXPECT_TRUE(shell->Children<VPrsFace>().IsEmpty());
    // Only the solid and its shell are paired; a failed face leaves no pair for itself or for its
    // wire, edges and vertices.
    EXPECT_EQ(map.Size(), 2u);
}

TEST(Convert, ModifiedNodeConvertedAgainDropsItsOldPairsFirst)
{
    std::unique_ptr<VTopoShape> box = Box();
    VTopoVizBimapDB map;
    std::unique_ptr<VPrsShape> first(map.Convert(box.get()));
    // The old tree stays alive in first until the test ends, so no new shape can get an old
    // address and make the lookups below misleading.
    const std::vector<VPrsShape*> oldShapes = TreeOf(first.get());

    // The new kernel shape leaves the node modified, so the next Convert drops the old pairs and
    // builds again instead of answering the first shape.
    box->SetShape(BRepPrimAPI_MakeBox(gp_Pnt(100, 0, 0), 1, 2, 3).Shape());
    std::unique_ptr<VPrsShape> second(map.Convert(box.get()));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second.get(), first.get());
    for (VPrsShape* old : oldShapes)
        EXPECT_EQ(map.Find(old), nullptr);
    const std::vector<VTopoShape*> nodes = TreeOf(box.get());
    const std::vector<VPrsShape*> shapes = TreeOf(second.get());
    ASSERT_EQ(shapes.size(), nodes.size());
    // A total equal to the new tree alone shows that the pairs of the old subtree's nodes are gone
    // too.
    EXPECT_EQ(map.Size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(map.Find(nodes[i]), shapes[i]);
    ExpectSameBox(second->GetBBox(), box->GetBBox());
}

TEST(Convert, CompoundListsEachKindInItsOwnList)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    // The kinds are added in mixed order, vertex, solid, edge, and must still end up in separate
    // lists.
    builder.Add(compound, BRepBuilderAPI_MakeVertex(gp_Pnt(-5, 0, 0)).Vertex());
    builder.Add(compound, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 50), gp_Pnt(10, 0, 50)).Edge());
    std::unique_ptr<VTopoShape> node(VBrepTools::Convert(compound));
    VTopoVizBimapDB map;
    std::unique_ptr<VPrsShape> shape(map.Convert(node.get()));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->GetShapeType(), PRS_COMPOUND);
    const auto* prs = static_cast<VPrsCompound*>(shape.get());
    EXPECT_EQ(prs->Children<VPrsSolid>().Size(), 1u);
    EXPECT_EQ(prs->Children<VPrsEdge>().Size(), 1u);
    // Only the loose vertex counts; the ends of the edge and the corners of the box stay with
    // their own parents.
    EXPECT_EQ(prs->Children<VPrsVertex>().Size(), 1u);
    EXPECT_TRUE(prs->Children<VPrsShell>().IsEmpty());
    EXPECT_EQ(prs->Children<VPrsVertex>().At(0)->GetVertex(), VMath::Vector3(-5, 0, 0));
    EXPECT_EQ(map.Size(), TreeOf(node.get()).size());
}
