// The design document: node ids, grouping and ungrouping without moving anything on screen, and
// nodes deleted while a scene's pick sets hold them.
#include <gtest/gtest.h>

#include <memory>

#include "core/math/VmPlacement.h"
#include "data/VrEntity.h"
#include "data/VrProject.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmDocumentListener3d.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmWidgetCommandButton.h"
#include "viz3d/VWidgetItem.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsFace.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// An entity showing a fixed box (a presentation shape, so no kernel is needed).
class BoxEntity : public VrEntity {
public:
    // The shape member has its own initialiser and so exists before this body runs. One face with
    // a box set by hand is enough to give the node a known extent. The default is 2 by 1 by 1 with
    // a corner at the origin, so a swap of x with another axis shows.
    explicit BoxEntity(const AxisAlignedBox& box = AxisAlignedBox(0, 0, 0, 2, 1, 1))
    {
        auto* face = new VPrsFace;
        face->SetBBox(box);
        m_shape->AddPrsShape(face);
    }
    std::shared_ptr<VStableShape> GetShape() const override { return m_shape; }

private:
    std::shared_ptr<VStableShape> m_shape = std::make_shared<VStableShape>();
};

class CountingListener : public VmDocumentListener3d {
public:
    void OnNodeAdded(VmDocument3d&, VmEntityNode*) override { ++added; }
    int added = 0;
};

// The node's box in world coordinates, through its enclosing groups.
AxisAlignedBox WorldBox(const VmEntityNode& node)
{
    // The matrix goes in holding the node's own transform and comes back with the enclosing groups
    // worked in. For a turned node the result is the axis-aligned box around the turned one, not
    // the turned box itself.
    VMath::Matrix4 m = node.GetTransform();
    node.GetParentMatrix(m);
    AxisAlignedBox box = node.GetBBox();
    box.transformAffine(m);
    return box;
}

// The tolerance is there because ungrouping a turned group has to work out new angles and
// positions, which brings rounding.
void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

}  // namespace

TEST(DocumentTest, NodeIdsNamesAndTheCounter)
{
    VmDocument3d doc;
    CountingListener listener;
    doc.SetListener(&listener);
    VmEntityNode* first = doc.AddEntity(new BoxEntity);
    ASSERT_NE(first, nullptr);
    // Ids count downwards from -101, so a later node has a smaller id.
    EXPECT_EQ(first->GetId(), -101);
    EXPECT_EQ(first->GetName(), L"Object1");
    EXPECT_EQ(first->GetEntity()->GetName(), L"Object1");
    EXPECT_EQ(doc.AddEntity(new BoxEntity)->GetId(), -102);
    EXPECT_EQ(doc.GetProject()->GetEntityCount(), 2);
    EXPECT_EQ(listener.added, 2);

    VmDocument3d read;
    // The larger id comes second on purpose: adding -105 puts the counter at -106, and -103 must
    // not move it back up.
    for (long id : {-105L, -103L}) {
        auto* node = new VmEntityNode(nullptr);
        node->SetId(id);
        read.AddEntityNode(node);
        EXPECT_EQ(read.FindEntity(id), node);
    }
    // The counter steps before it answers, so -106 gives -107. Adding the free id -101 below
    // leaves it alone, and the next answer is -108.
    EXPECT_EQ(read.NextNodeId(), -107) << "the counter stood at -106";
    auto* old = new VmEntityNode(nullptr);
    old->SetId(-101);
    read.AddEntityNode(old);
    EXPECT_EQ(read.FindEntity(-101), old);
    EXPECT_EQ(read.NextNodeId(), -108);

    // A group read from a file: later ids stay below its children's ids too.
    auto* group = new VmGroupNode;
    group->SetId(-110);
    auto* child = new VmEntityNode(nullptr);
    // The child's id lies below its group's. Had just -110 been counted, later ids would run down
    // into -130. Counting the child sets the counter to -131, and the next id is -132.
    child->SetId(-130);
    group->AddNode(child);
    read.AddEntityNode(group);
    EXPECT_EQ(read.NextNodeId(), -132);

    // A clone (-1) and a taken id get fresh ones.
    VmEntityNode* clone = old->Clone();
    read.AddEntityNode(clone);
    EXPECT_EQ(clone->GetId(), -133);
    auto* taken = new VmEntityNode(nullptr);
    taken->SetId(-105);
    read.AddEntityNode(taken);
    EXPECT_EQ(taken->GetId(), -134);
    // Top-level nodes only: -105, -103, -101, the group, the clone and the node renumbered to
    // -134. The group's child is not counted.
    EXPECT_EQ(read.GetNodeCount(), 6);

    doc.RemoveEntity(-101);
    // An id that no node has is ignored, so just one of the two nodes goes.
    doc.RemoveEntity(-999);
    EXPECT_EQ(doc.GetNodeCount(), 1);
    EXPECT_EQ(doc.GetProject()->GetEntityCount(), 2) << "the entity stays in the project";
}

TEST(DocumentTest, MakeGroupNeedsTwoIdsAndSkipsUnknownOnes)
{
    VmDocument3d doc;
    const long a = doc.AddEntity(new BoxEntity)->GetId();
    const long b = doc.AddEntity(new BoxEntity)->GetId();
    EXPECT_EQ(doc.MakeGroup({a}), nullptr);
    EXPECT_EQ(doc.GetNodeCount(), 2);

    // The minimum of two applies to the ids passed, not to the nodes found. 12345 matches nothing,
    // yet the group is made, with a single child.
    VmGroupNode* group = doc.MakeGroup({a, 12345});
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), L"Group");
    EXPECT_EQ(group->GetChildren().size(), 1u);
    // FindEntity searches the top level, so a node is no longer found there once a group holds it.
    // The count stays at 2: the group and b.
    EXPECT_EQ(doc.FindEntity(static_cast<int>(a)), nullptr);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(b))->GetParentNode(), nullptr);
    EXPECT_EQ(doc.GetNodeCount(), 2);
    EXPECT_FALSE(doc.MakeUngroup(b)) << "not a group";
}

// One placement of a group and of its first child. The flag ungroups is false where the combined
// transform cannot be given to the child as a translation, a rotation and a scale. Doubling x over
// a child turned by 45 degrees sends its edges (1, 1) and (-1, 1) to (2, 1) and (-2, 1). These are
// no longer at right angles, so the box would be sheared.
struct UngroupCase {
    const char* name;
    Vector3 groupTranslation, groupRotation, groupScale;
    Vector3 childTranslation, childRotation;
    bool ungroups;
};

class UngroupTest : public ::testing::TestWithParam<UngroupCase> {};

TEST_P(UngroupTest, ChildrenKeepTheirWorldBoxes)
{
    const UngroupCase& c = GetParam();
    VmDocument3d doc;
    VmEntityNode* a = doc.AddEntity(new BoxEntity);
    // The second child has an off-centre box and a turn of its own in every case, so a placement
    // that suits only an unturned box at the origin fails.
    VmEntityNode* b = doc.AddEntity(new BoxEntity(AxisAlignedBox(-1, -1, 0, 3, 0, 2)));
    a->Translate(c.childTranslation);
    a->Rotation(c.childRotation);
    b->Rotation(Vector3(0, 0, 30));
    const long idA = a->GetId(), idB = b->GetId();
    VmGroupNode* group = doc.MakeGroup({idA, idB});
    // The group is placed after the children have joined it, so its transform comes on top of
    // theirs and has to be handed down when it is dissolved.
    group->Translate(c.groupTranslation);
    group->Rotation(c.groupRotation);
    group->Scale(c.groupScale);
    // Taken before ungrouping, since the group that these boxes depend on is gone afterwards. The
    // nodes themselves live on: the lookups below expect the same pointers under the same ids.
    const AxisAlignedBox boxA = WorldBox(*a), boxB = WorldBox(*b);

    EXPECT_EQ(doc.MakeUngroup(group->GetId()), c.ungroups);
    // A refusal changes nothing: the group is still the one top-level node and still the parent.
    if (!c.ungroups) {
        EXPECT_EQ(doc.GetNodeCount(), 1);
        EXPECT_EQ(a->GetParentNode(), group);
        return;
    }
    EXPECT_EQ(doc.GetNodeCount(), 2);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(idA)), a);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(idB)), b);
    EXPECT_EQ(a->GetParentNode(), nullptr);
    ExpectNear(WorldBox(*a).getMinimum(), boxA.getMinimum());
    ExpectNear(WorldBox(*a).getMaximum(), boxA.getMaximum());
    ExpectNear(WorldBox(*b).getMinimum(), boxB.getMinimum());
    ExpectNear(WorldBox(*b).getMaximum(), boxB.getMaximum());
    // Compared exactly, not within a tolerance: when the group has no rotation the child's angles
    // must be left as they are, not taken back out of a matrix, which could return rounded or
    // different angles.
    if (c.groupRotation == Vector3::ZERO) {
        EXPECT_EQ(a->GetRotation(), c.childRotation) << "a group that does not turn keeps the angles exact";
        EXPECT_EQ(b->GetRotation(), Vector3(0, 0, 30));
    }
}

// In "Translated" the first child's box runs from (0, 0, 0) to (2, 1, 1). Its own shift makes that
// (0, 2, 0) to (2, 3, 1), and the group's makes it (1, 2, 0) to (3, 3, 1). After ungrouping, the
// child alone must give the same box.
INSTANTIATE_TEST_SUITE_P(
    Placements, UngroupTest,
    ::testing::Values(
        UngroupCase{"AsGrouped", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {10, 20, 30}, true},
        UngroupCase{"Translated", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {0, 0, 0}, true},
        UngroupCase{"TranslatedOverATurnedChild", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {10, 20, 30}, true},
        UngroupCase{"RotatedAboutZ", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {3, 1, 0}, {0, 0, 0}, true},
        UngroupCase{"ScaledByTwo", {0, 0, 5}, {0, 0, 0}, {2, 2, 2}, {3, 1, 0}, {0, 0, 0}, true},
        UngroupCase{"AllAtOnce", {4, -2, 1}, {10, 20, 30}, {2, 2, 2}, {1, 1, 1}, {0, 45, 0}, true},
        UngroupCase{"NonUniformOverRotatedChildIsKept", {0, 0, 0}, {0, 0, 0}, {2, 1, 1}, {0, 0, 0}, {0, 0, 45},
                    false}),
    [](const ::testing::TestParamInfo<UngroupCase>& info) { return std::string(info.param.name); });

TEST(DocumentTest, UngroupGivesTakenAndClonedChildIdsFreshOnes)
{
    VmDocument3d doc;
    VmEntityNode* standing = doc.AddEntity(new BoxEntity);  // -101
    auto* read = new VmGroupNode;
    read->SetId(-5);
    auto* child = new VmEntityNode(nullptr);
    // The child carries the id of the standing node. Inside the group the two do not meet; they do
    // once ungrouping brings the child to the top level, where the standing node keeps the id.
    child->SetId(-101);
    read->AddNode(child);
    doc.AddEntityNode(read);
    ASSERT_TRUE(doc.MakeUngroup(-5));
    EXPECT_EQ(doc.FindEntity(-101), standing);
    EXPECT_NE(child->GetId(), -101);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(child->GetId())), child);

    VmEntityNode* a = doc.AddEntity(new BoxEntity);
    VmEntityNode* b = doc.AddEntity(new BoxEntity);
    VmGroupNode* group = doc.MakeGroup({a->GetId(), b->GetId()});
    auto* clone = static_cast<VmGroupNode*>(group->Clone());
    doc.AddEntityNode(clone);
    const int before = doc.GetNodeCount();
    ASSERT_TRUE(doc.MakeUngroup(clone->GetId()));
    // The cloned group leaves and its two children arrive: one less and two more.
    EXPECT_EQ(doc.GetNodeCount(), before + 1);
    // Each key must equal the id its node reports, or a renumbered node would be filed under an
    // old id and FindEntity would miss it.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        EXPECT_EQ(VmDocument3d::toEntity(it)->GetId(), it->first);
}

namespace {

// A document with two nodes, registered with a scene whose pick sets can hold them. Each test
// deletes or regroups picked nodes and then uses the sets, where an item that outlived its node
// would touch freed memory.
class PickedDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = std::make_unique<VmDocument3d>();
        doc->RegisterScene(&scene);
        a = doc->AddEntity(new BoxEntity);
        b = doc->AddEntity(new BoxEntity);
    }
    void TearDown() override
    {
        // The order is the test: the document goes first, then the remaining items are used, and
        // the scene is destroyed last. With the scene gone first, there would be no sets left to
        // look at.
        doc.reset();
        Hover();
        scene.Destroy();
    }
    void Pick(VmEntityNode* node)
    {
        // Each set gets an item of its own, so the node counts as selected and as hovered, and
        // both sets have to be cleared of it.
        scene.GetSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
        scene.GetDynamicSelectionSet()->AddItem(new VSelectedInstance(node, 1.0));
    }
    // What the next mouse move does to the old hover results.
    void Hover()
    {
        VEventContext event;
        for (VSelectedItem* item : *scene.GetDynamicSelectionSet())
            item->OnMouseLeave(event);
        for (VSelectedItem* item : *scene.GetSelectionSet())
            item->GetBBox();
    }

    VSceneManager scene;
    std::unique_ptr<VmDocument3d> doc;
    VmEntityNode* a = nullptr;
    VmEntityNode* b = nullptr;
};

}  // namespace

TEST_F(PickedDocumentTest, RemovedNodesLeaveThePickSets)
{
    Pick(a);
    Pick(b);
    doc->RemoveEntity(static_cast<int>(a->GetId()));
    Hover();
    // Only the item of a is gone; the one of b must survive the removal of another node.
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 1);
    doc->RemoveAllEntity();
    Hover();
    EXPECT_EQ(scene.GetSelectionSet()->Count(), 0);
}

TEST_F(PickedDocumentTest, UngroupedAndGroupedNodesLeaveThePickSets)
{
    VmGroupNode* group = doc->MakeGroup({a->GetId(), b->GetId()});
    Pick(group);
    // An item for the group with an item for its child below it. The child node outlives the
    // ungrouping but the group does not, so the whole chain has to leave the set.
    auto* chained = new VSelectedInstance(group, 1.0);
    chained->AddChild(new VSelectedInstance(a, 1.0));
    scene.GetDynamicSelectionSet()->AddItem(chained);
    ASSERT_TRUE(doc->MakeUngroup(group->GetId()));
    Hover();
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0);
    EXPECT_EQ(scene.GetSelectionSet()->Count(), 0);
}

TEST_F(PickedDocumentTest, DestroyedWithSelectedAndHoveredNodes)
{
    Pick(a);
    // Grouping moves a while it is picked, and b is picked when it is already inside the group.
    // Destroying the document thus has to reach nodes below the top level as well.
    doc->MakeGroup({a->GetId(), b->GetId()});
    Pick(b);
    // TearDown destroys the document and hovers again.
}

TEST(DocumentTest, ToolPaneHoldsTheSixCommandButtons)
{
    // The using-declaration makes LoadToolbars callable from the test.
    struct ToolbarDocument : VmDocument3d {
        using VmDocument3d::LoadToolbars;
    } doc;
    doc.LoadToolbars();
    ASSERT_EQ(doc.GetWidgetItems().GetRenderList()->size(), 1u);
    auto* pane = dynamic_cast<VWidgetPane*>(doc.GetWidgetItems().GetRenderList()->front());
    ASSERT_NE(pane, nullptr);
    // The order counts: the loop below compares the buttons with these names one by one.
    const wchar_t* commands[] = {L"Pick", L"RotateCamera", L"PanCamera", L"ZoomCamera", L"FitRectangle", L"ShowGrid"};
    ASSERT_EQ(pane->GetWidgets().size(), 6u);
    int i = 0;
    for (VWidgetItem* widget : pane->GetWidgets()) {
        auto* button = dynamic_cast<VmWidgetCommandButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetCommandName(), commands[i++]);
    }
}
