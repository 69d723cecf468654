// Presentation shapes: kinds, list-by-list visiting, ownership, clearing and the face outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsSolidShapeVisitor.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

using namespace Ostrel;

namespace {

// Records the kinds it is handed; answers false for the kinds in `refuse`.
class RecordingVisitor : public VPrsVisitor {
public:
    std::string seen;
    // Holds kind letters, so "s" refuses solids; while it is empty every kind is accepted.
    std::string refuse;

    // The letter is recorded before the answer is given, so a refused shape still appears in
    // `seen`. Upper and lower case differ: 'C' is a compound, 'c' a compsolid.
    bool Note(char kind)
    {
        seen += kind;
        return refuse.find(kind) == std::string::npos;
    }
    bool OnVisit(VPrsImage*) override { return Note('I'); }
    bool OnVisit(VPrsVertex*) override { return Note('v'); }
    bool OnVisit(VPrsEdge*) override { return Note('e'); }
    bool OnVisit(VPrsWire*) override { return Note('w'); }
    bool OnVisit(VPrsFace*) override { return Note('f'); }
    bool OnVisit(VPrsShell*) override { return Note('h'); }
    bool OnVisit(VPrsSolid*) override { return Note('s'); }
    bool OnVisit(VPrsCompSolid*) override { return Note('c'); }
    bool OnVisit(VPrsCompound*) override { return Note('C'); }
};

}  // namespace

TEST(PrsShape, EachKindAnswersItsTypeAndVisitsItself)
{
    struct Case {
        VPrsShape* shape;
        PrsShapeType type;
        char letter;
    };
    const Case cases[] = {
        {new VPrsCompound, PRS_COMPOUND, 'C'}, {new VPrsCompSolid, PRS_COMPSOLID, 'c'},
        {new VPrsSolid, PRS_SOLID, 's'},       {new VPrsShell, PRS_SHELL, 'h'},
        {new VPrsFace, PRS_FACE, 'f'},         {new VPrsWire, PRS_WIRE, 'w'},
        {new VPrsEdge, PRS_EDGE, 'e'},         {new VPrsVertex, PRS_VERTEX, 'v'},
        {new VPrsImage, PRS_IMAGE, 'I'},
    };
    for (const Case& c : cases) {
        RecordingVisitor visitor;
        // The call goes through a base pointer, so the recorded letter shows that the shape's own
        // class picked the OnVisit overload. Exactly one letter is expected: the shape itself,
        // once.
        c.shape->SelfVisit(&visitor);
        EXPECT_EQ(c.shape->GetShapeType(), c.type);
        EXPECT_EQ(visitor.seen, std::string(1, c.letter));
        // A fresh shape starts with id -1 and a null box.
        EXPECT_EQ(c.shape->GetId(), -1);
        EXPECT_TRUE(c.shape->GetBBox().isNull());
        // The table owns its shapes, and deleting them through VPrsShape* relies on a virtual
        // destructor in the base.
        delete c.shape;
    }
}

TEST(PrsShape, VisitGoesListByListInTreeOrderAndARefusalEndsOnlyItsList)
{
    // Children go in with the vertex first and the compsolid in the middle, so the expected string
    // can only come from the fixed order of the lists, not from the order of adding.
    VPrsCompound compound;
    compound.AddVertex(new VPrsVertex);
    compound.AddFace(new VPrsFace);
    compound.AddSolid(new VPrsSolid);
    compound.AddSolid(new VPrsSolid);
    compound.AddCompSolid(new VPrsCompSolid);
    compound.AddEdge(new VPrsEdge);
    compound.AddWire(new VPrsWire);
    compound.AddShell(new VPrsShell);
    compound.AddFace(nullptr);

    RecordingVisitor all;
    compound.Visit(&all);
    // Visit hands over the children and not the compound itself, so no 'C' appears.
    EXPECT_EQ(all.seen, "csshfwev");

    RecordingVisitor refusing;
    refusing.refuse = "s";
    compound.Visit(&refusing);
    // The first solid is recorded and refused, which skips the second one; the shell, face, wire,
    // edge and vertex lists still follow.
    EXPECT_EQ(refusing.seen, "cshfwev");
    EXPECT_EQ(compound.Children<VPrsSolid>().Size(), 2u);
    // The null face added above was ignored, so only the real one counts.
    EXPECT_EQ(compound.Children<VPrsFace>().Size(), 1u);
}

TEST(PrsShape, ContainerKindsListTheirChildrenInOrder)
{
    // Where a container takes several kinds, they are added out of visiting order: the solid gets
    // vertex, shell, edge but must report "hev".
    VPrsSolid solid;
    solid.AddVertex(new VPrsVertex);
    solid.AddShell(new VPrsShell);
    solid.AddEdge(new VPrsEdge);
    VPrsCompSolid compsolid;
    compsolid.AddShell(new VPrsShell);
    compsolid.AddSolid(new VPrsSolid);
    VPrsShell shell;
    shell.AddWire(new VPrsWire);
    shell.AddFace(new VPrsFace);
    VPrsFace face;
    face.AddVertex(new VPrsVertex);
    face.AddWire(new VPrsWire);
    VPrsWire wire;
    wire.AddVertex(new VPrsVertex);
    wire.AddEdge(new VPrsEdge);
    VPrsEdge edge;
    edge.AddVertex(new VPrsVertex);
    edge.AddVertex(new VPrsVertex);
    VPrsVertex vertex;
    VPrsImage image;

    // The vertex and the image have no children, so visiting them must record nothing, not even
    // themselves.
    const std::pair<VPrsShape*, const char*> cases[] = {
        {&solid, "hev"}, {&compsolid, "sh"}, {&shell, "fw"}, {&face, "wv"},
        {&wire, "ev"},   {&edge, "vv"},      {&vertex, ""},  {&image, ""},
    };
    for (const auto& c : cases) {
        RecordingVisitor visitor;
        c.first->Visit(&visitor);
        // The shape type is printed on failure to tell which row of the table broke.
        EXPECT_EQ(visitor.seen, c.second) << c.first->GetShapeType();
    }
}

TEST(PrsShape, ClearDropsChildrenAndBuffersButKeepsNameIdAndBox)
{
    VPrsFace face;
    face.SetName(L"top");
    face.SetId(7);
    face.SetBBox(VMath::AxisAlignedBox(0, 0, 0, 1, 1, 1));
    // One triangle: three corners of x, y, z, three indices, and one normal per corner.
    face.VertexBuffer() = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    face.IndexBuffer() = {0, 1, 2};
    face.NormalBuffer() = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    face.AddWire(new VPrsWire);
    face.Clear();
    EXPECT_TRUE(face.Children<VPrsWire>().IsEmpty());
    EXPECT_TRUE(face.VertexBuffer().empty());
    EXPECT_TRUE(face.IndexBuffer().empty());
    EXPECT_TRUE(face.NormalBuffer().empty());
    // No outline was set, so it is derived from the triangles, and without triangles it is empty.
    EXPECT_TRUE(face.SilhouetteBuffer().empty());
    EXPECT_EQ(face.GetName(), L"top");
    EXPECT_EQ(face.GetId(), 7);
    // The box is kept as it was set, so after Clear it no longer describes any geometry held by
    // the face.
    EXPECT_FALSE(face.GetBBox().isNull());

    // An edge keeps its geometry in a point buffer of its own, so clearing it is checked
    // separately.
    VPrsEdge edge;
    edge.PointBuffer() = {0, 0, 0, 1, 1, 1};
    edge.Clear();
    EXPECT_TRUE(edge.PointBuffer().empty());
}

TEST(PrsFace, UnsetSilhouetteIsTheMeshBoundaryAndFollowsNewTriangles)
{
    VPrsFace face;
    face.VertexBuffer() = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 2, 0, 0};
    // A square of two triangles: the shared diagonal 0-2 is not an outline.
    face.IndexBuffer() = {0, 1, 2, 0, 2, 3};
    // The outline is a flat list of index pairs, one per side used by a single triangle, in
    // triangle order and direction. The triangles give 0-1, 1-2, 2-0 and 0-2, 2-3, 3-0; 2-0 and
    // 0-2 are the same side and drop out.
    EXPECT_EQ(face.SilhouetteBuffer(), (std::vector<unsigned int>{0, 1, 1, 2, 2, 3, 3, 0}));

    // A third triangle on side 1-2 makes that side inner; a degenerate one adds nothing.
    face.IndexBuffer().insert(face.IndexBuffer().end(), {1, 4, 2, 4, 4, 4});
    // The index buffer was edited through the returned reference after the outline had been read,
    // and the outline must still follow. Triangle 1, 4, 2 brings 1-4 and 4-2, while its side 2-1
    // cancels the earlier 1-2.
    EXPECT_EQ(face.SilhouetteBuffer(), (std::vector<unsigned int>{0, 1, 2, 3, 3, 0, 1, 4, 4, 2}));

    // An outline set by hand wins over the derived one: it is returned as given, although 0-2 is
    // an inner diagonal, and stays put when the index buffer changes.
    face.SetSilhouetteBuffer({0, 2});
    face.IndexBuffer().push_back(0);
    EXPECT_EQ(face.SilhouetteBuffer(), (std::vector<unsigned int>{0, 2}));
}

TEST(PrsSolidShapeVisitor, GathersEveryFaceBelowInTreeOrder)
{
    VPrsCompound compound;
    auto* solid = new VPrsSolid;
    auto* shell = new VPrsShell;
    auto* first = new VPrsFace;
    auto* second = new VPrsFace;
    auto* loose = new VPrsFace;
    auto* compoundFace = new VPrsFace;
    shell->AddFace(first);
    shell->AddFace(second);
    solid->AddShell(shell);
    solid->AddFace(loose);
    solid->AddEdge(new VPrsEdge);
    compound.AddSolid(solid);
    compound.AddFace(compoundFace);

    VPrsSolidShapeVisitor visitor;
    visitor.Collect(&compound);
    // Solids come before the compound's own faces, and within the solid the shell comes before the
    // loose face. The edge adds nothing. The list holds plain pointers into the tree, so the
    // compound has to outlive their use.
    EXPECT_EQ(visitor.GetFaces(), (std::list<VPrsFace*>{first, second, loose, compoundFace}));

    VPrsSolidShapeVisitor single;
    // A face given as the root is gathered itself. The null that follows adds nothing and leaves
    // the earlier result in place.
    single.Collect(first);
    single.Collect(nullptr);
    EXPECT_EQ(single.GetFaces(), (std::list<VPrsFace*>{first}));
}
