// Selection, placement, mirror and move through the loaded plug-in: commands run through the route,
// the mouse through the view's editor manager, on the harness's top view (one unit a pixel).
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <set>

#include "data/VrEntityFactory.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmViewContext.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

using namespace Ostrel;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// Where a node shows its box centre in the world.
Vector3 WorldCentre(const VmEntityNode& node)
{
    return node.GetTransform() * node.GetBBox().getCenter();
}

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.Ready()); }

    VmEntityNode* AddBox(const Vector3& corner, const Vector3& size)
    {
        return session.Context().AddEntity(VrEntityFactory::MakeBox(corner, Vector3::UNIT_Z, size));
    }

    // The selected whole-node picks, each once.
    std::set<VmEntityNode*> Selected()
    {
        std::list<VmEntityNode*> nodes;
        session.Context().getSelectedNode(nodes);
        return std::set<VmEntityNode*>(nodes.begin(), nodes.end());
    }

    std::vector<VmEntityNode*> Nodes()
    {
        std::vector<VmEntityNode*> nodes;
        for (auto it = session.Document().begin(); it != session.Document().end(); ++it)
            nodes.push_back(VmDocument3d::toEntity(it));
        return nodes;
    }

    // The nodes added after the given ones, oldest first.
    std::vector<VmEntityNode*> NodesBeyond(const std::vector<VmEntityNode*>& before)
    {
        std::vector<VmEntityNode*> added;
        for (VmEntityNode* node : Nodes()) {
            if (std::find(before.begin(), before.end(), node) == before.end())
                added.insert(added.begin(), node);
        }
        return added;
    }

    Session session;
};

}  // namespace

TEST_F(SelectionTest, EnabledBySelectionCount)
{
    struct Row {
        const char* name;
        int32_t id;
        bool none, one, two;  // with 0, 1 and 2 entities selected
    };
    const Row rows[] = {
        {"PickByRect", 33985, true, true, true},
        {"Copy", 57634, false, true, true},
        {"Mirror", 32786, false, true, true},
        {"Move", 32795, true, true, true},
        {"Move (second id)", 32802, true, true, true},
        {"FitRectangle", 32864, true, true, true},
        {"RotateCamera", 32780, true, true, true},
        {"WorkplaneXY", 33974, true, true, true},
        {"WorkplaneXZ", 33975, true, true, true},
        {"WorkplaneYZ", 33976, true, true, true},
    };
    VmEntityNode* a = AddBox({0, 0, 0}, {10, 10, 10});
    VmEntityNode* b = AddBox({20, 0, 0}, {10, 10, 10});
    VmViewContext plain(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        session.ClearSelection();
        EXPECT_EQ(session.IsEnabled(row.id), row.none);
        session.Select(a);
        session.Select(a);  // one entity picked twice counts once
        EXPECT_EQ(session.IsEnabled(row.id), row.one);
        session.Select(b);
        EXPECT_EQ(session.IsEnabled(row.id), row.two);
        EXPECT_FALSE(DesignCmdTest::IsEnabledIn(row.id, &plain)) << "another view kind";
        EXPECT_FALSE(DesignCmdTest::IsEnabledIn(row.id, nullptr)) << "no view";
    }
}

// Each menu id starts its command's editor, known by its class id; the rotation reads no world point.
TEST_F(SelectionTest, MenuIdsStartTheirEditors)
{
    struct Row {
        int32_t id;
        const wchar_t* classId;
        unsigned snapFlags;
    };
    const Row rows[] = {
        {33985, L"VmPickByRectEditor", VmSnapFlags::Workplane},
        {57634, L"VmEditor", VmSnapFlags::Workplane},
        {32786, L"VmEditor", VmSnapFlags::Workplane},
        {32795, L"VmModifyEditor", VmSnapFlags::Workplane},
        {32802, L"VmModifyEditor", VmSnapFlags::Workplane},
        {32864, L"VmFitRectangleCameraEditor", VmSnapFlags::Workplane},
        {32780, L"VmRotateCameraVisCenterEditor", VmSnapFlags::None},
    };
    session.Select(AddBox({0, 0, 0}, {10, 10, 10}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        ASSERT_TRUE(session.RunId(row.id));
        ASSERT_TRUE(session.EditorRunning());
        EXPECT_EQ(session.Editor()->getDynamicClassId().getName(), row.classId);
        EXPECT_EQ(session.Editor()->getSnapFlags(), row.snapFlags);
        session.Abort();
    }
}

// Corners exactly on the rectangle's border count as inside; a node a fraction of a pixel outside
// does not; a node without a box is never picked; the corners are taken at each first corner.
TEST_F(SelectionTest, PickByRectangleBorders)
{
    VmEntityNode* a = AddBox({-40, -40, 0}, {20, 20, 10});
    VmEntityNode* b = AddBox({20, 20, 0}, {20, 10, 10});
    session.Document().AddEntityNode(new VmEntityNode(nullptr));
    ASSERT_TRUE(session.Run(VmCommandIds::PickByRect));

    auto drag = [&](VMath::Vector2 p1, VMath::Vector2 p2) {
        session.DownAt(p1.x, p1.y);
        session.UpAt(p1.x, p1.y);
        session.MoveAt(p2.x, p2.y);
        session.DownAt(p2.x, p2.y);
        session.UpAt(p2.x, p2.y);
    };
    // The pixels between which a node's box shows.
    auto box = [&](const VmEntityNode* node) {
        const VMath::Vector2 p = session.ScreenPoint(node->GetBBox().getMinimum());
        const VMath::Vector2 q = session.ScreenPoint(node->GetBBox().getMaximum());
        return std::make_pair(VMath::Vector2(std::min(p.x, q.x), std::min(p.y, q.y)),
                              VMath::Vector2(std::max(p.x, q.x), std::max(p.y, q.y)));
    };
    const auto [aLow, aHigh] = box(a);
    const auto [bLow, bHigh] = box(b);

    drag(aLow, aHigh);
    EXPECT_EQ(Selected(), std::set<VmEntityNode*>{a}) << "corners on the border are inside";
    drag(aHigh, aLow);
    EXPECT_EQ(Selected(), std::set<VmEntityNode*>{a}) << "either drag direction";
    drag(aLow, {aHigh.x - 0.25, aHigh.y});
    EXPECT_TRUE(Selected().empty()) << "a quarter pixel outside";
    drag({aLow.x - 1, bLow.y + 5}, {bHigh.x + 1, aHigh.y + 1});
    EXPECT_EQ(Selected(), std::set<VmEntityNode*>{a}) << "B partly outside";
    drag({aLow.x - 1, bLow.y - 1}, {bHigh.x + 1, aHigh.y + 1});
    EXPECT_EQ(Selected(), (std::set<VmEntityNode*>{a, b})) << "the box-less node is skipped";
    EXPECT_TRUE(session.EditorRunning()) << "each rectangle starts anew";

    // Zoomed out, A shows elsewhere: the rectangle around where it shows now picks it.
    session.SetScale(2.0);
    const auto [zLow, zHigh] = box(a);
    ASSERT_GT(std::abs(zLow.x - aLow.x), 5.0);
    drag(zLow, zHigh);
    EXPECT_EQ(Selected(), std::set<VmEntityNode*>{a});
    EXPECT_TRUE(session.Preview().Empty());
}

TEST_F(SelectionTest, CopyOfTwoNodesCentresThemOnTheClick)
{
    VmEntityNode* a = AddBox({-40, -40, 0}, {20, 10, 10});
    VmEntityNode* b = AddBox({30, 10, 5}, {10, 10, 30});
    b->Rotation({0, 0, 90});
    session.Select(a);
    session.Select(b);
    const auto before = Nodes();
    ASSERT_TRUE(session.Run(VmCommandIds::Copy));
    session.Move({0, 0, 0});
    EXPECT_EQ(session.Preview().others.size(), 2u) << "two clones follow the cursor";
    const Vector3 p(12, -7, 0);
    session.Move({50, 50, 0});
    EXPECT_EQ(session.Click(p), VmResultFinished);
    EXPECT_FALSE(session.EditorRunning());

    const auto added = NodesBeyond(before);
    ASSERT_EQ(added.size(), 2u);
    for (VmEntityNode* source : {a, b}) {
        auto copy = std::find_if(added.begin(), added.end(),
                                 [&](VmEntityNode* n) { return n->GetEntity() == source->GetEntity(); });
        ASSERT_NE(copy, added.end());
        const Vector3 centre = WorldCentre(**copy);
        EXPECT_NEAR(centre.x, p.x, 1e-9);
        EXPECT_NEAR(centre.y, p.y, 1e-9);
        EXPECT_EQ((*copy)->GetPosition().z, 0.0);
        EXPECT_EQ((*copy)->GetRotation(), source->GetRotation());
        EXPECT_NE((*copy)->GetId(), -1);
    }
    ExpectNear(a->GetPosition(), Vector3::ZERO, "the original stays");
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(session.Preview().Empty());
    EXPECT_EQ(session.View().policies.back(), 33u);
}

// On every working plane the copy's box centre lands on the click within the plane and its
// translation across the plane is 0 (on XY: x and y from the click, z 0).
TEST_F(SelectionTest, CopyLandsOnTheClickOnEveryWorkingPlane)
{
    struct Row {
        const char* plane;
        Vector3 origin, xAxis, yAxis;
        Vector3 click;
        Vector3 centre;  // where the copy shows its box centre
    };
    // The box's centre is (-30, -35, 5); its node is moved by (3, 4, 6).
    const Row rows[] = {
        {"XY", Vector3::ZERO, Vector3::UNIT_X, Vector3::UNIT_Y, {12, -7, 0}, {12, -7, 5}},
        {"XY raised", {0, 0, 20}, Vector3::UNIT_X, Vector3::UNIT_Y, {12, -7, 20}, {12, -7, 5}},
        {"XZ", Vector3::ZERO, Vector3::UNIT_X, Vector3::UNIT_Z, {12, 0, -7}, {12, -35, -7}},
        {"YZ", Vector3::ZERO, Vector3::UNIT_Y, Vector3::UNIT_Z, {0, 12, -7}, {-30, 12, -7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.plane);
        session.Document().RemoveAllEntity();
        session.SetWorkplane(row.origin, row.xAxis, row.yAxis);
        VmEntityNode* source = AddBox({-40, -40, 0}, {20, 10, 10});
        source->Translate({3, 4, 6});
        session.Select(source);
        ASSERT_TRUE(session.Run(VmCommandIds::Copy));
        session.Move(row.click);
        ASSERT_EQ(session.Preview().others.size(), 1u);
        EXPECT_EQ(session.Click(row.click), VmResultFinished);
        const auto added = NodesBeyond({source});
        ASSERT_EQ(added.size(), 1u);
        ExpectNear(WorldCentre(*added[0]), row.centre, "the copy's centre");
    }
}

// Copy places one node per entity: a selection holding an entity's two nodes copies it once.
TEST_F(SelectionTest, CopyTakesEachEntityOnce)
{
    VmEntityNode* a = AddBox({0, 0, 0}, {10, 10, 10});
    session.Select(a);
    ASSERT_TRUE(session.Run(VmCommandIds::Copy));
    session.Click({40, 0, 0});
    VmEntityNode* copy = NodesBeyond({a}).at(0);

    session.Select(a);
    session.Select(copy);
    session.Select(a);
    const auto before = Nodes();
    ASSERT_TRUE(session.Run(VmCommandIds::Copy));
    session.Click({-40, 0, 0});
    EXPECT_EQ(NodesBeyond(before).size(), 1u);
}

TEST(SelectionMirror, ThroughAndOffTheOrigin)
{
    struct Case {
        const char* name;
        Vector3 first, second;
        Vector3 rotation;  // of the mirrored node
        Vector3 expected;  // the copy's world box centre
    };
    // The node's box runs from (10, -10, 0) to (30, 10, 10): centre (20, 0, 5).
    const Case cases[] = {
        {"the y axis", {0, 0, 0}, {0, 50, 0}, {0, 0, 0}, {-20, 0, 5}},
        {"x = 30", {30, 0, 0}, {30, 50, 0}, {0, 0, 0}, {40, 0, 5}},
        {"x = 30 drawn downwards", {30, 50, 0}, {30, -20, 0}, {0, 0, 0}, {40, 0, 5}},
        {"y = x + 10", {0, 10, 0}, {10, 20, 0}, {0, 0, 0}, {-10, 30, 5}},
        {"y = x through the origin", {-5, -5, 0}, {5, 5, 0}, {0, 0, 0}, {0, 20, 5}},
        // Turned a quarter about z the centre shows at (0, 20, 5).
        {"rotated node, x = 30", {30, 0, 0}, {30, 50, 0}, {0, 0, 90}, {60, 20, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session local;
        ASSERT_TRUE(local.Ready());
        VmEntityNode* node = local.Context().AddEntity(VrEntityFactory::MakeBox({10, -10, 0}, Vector3::UNIT_Z, {20, 20, 10}));
        node->Rotation(c.rotation);
        const Vector3 placed = node->GetPosition();
        local.Select(node);
        ASSERT_TRUE(local.Run(VmCommandIds::Mirror));
        local.Move({100, -100, 0});
        local.Click(c.first);
        // The line comes from the clicks, wherever the mouse went in between.
        local.Move({-90, 70, 0});
        EXPECT_EQ(local.Preview().shapes.size(), 1u) << "spheres and the line";
        EXPECT_EQ(local.Click(c.second), VmResultFinished);
        EXPECT_FALSE(local.EditorRunning());
        ASSERT_EQ(local.EntityCount(), 2);
        VmEntityNode* copy = local.Entities().at(1).node;
        EXPECT_EQ(copy->GetEntity(), node->GetEntity());
        ExpectNear(WorldCentre(*copy), c.expected, "mirrored centre");
        ExpectNear(copy->GetRotation(), c.rotation, "the copy keeps the rotation");
        ExpectNear(node->GetPosition(), placed, "the original stays");
        EXPECT_TRUE(local.Preview().Empty());
    }
}

// A second click on the first point spans no mirror plane: the editor waits for a real one.
TEST_F(SelectionTest, MirrorIgnoresACoincidentSecondClick)
{
    VmEntityNode* node = AddBox({10, -10, 0}, {20, 20, 10});
    session.Select(node);
    ASSERT_TRUE(session.Run(VmCommandIds::Mirror));
    session.Click({0, 0, 0});
    EXPECT_EQ(session.Click({0, 0, 0}), VmResultHandled);
    EXPECT_TRUE(session.EditorRunning());
    EXPECT_EQ(session.EntityCount(), 1);
    session.Click({0, 40, 0});
    EXPECT_FALSE(session.EditorRunning());
    ASSERT_EQ(session.EntityCount(), 2);
    ExpectNear(WorldCentre(*session.Entities().at(1).node), {-20, 0, 5}, "mirrored across the y axis");
}

TEST_F(SelectionTest, MoveWithCtrlKeepsTheSelectionAndDragsEveryNodeOnce)
{
    VmEntityNode* a = AddBox({-50, -50, 0}, {20, 20, 10});
    VmEntityNode* b = AddBox({30, -50, 0}, {20, 20, 10});
    VmEntityNode* c = AddBox({30, 30, 0}, {20, 20, 10});
    const Vector3 overA(-40, -40, 0), overB(40, -40, 0), overC(40, 40, 0), empty(-100, 100, 0);
    ASSERT_TRUE(session.Run(VmCommandIds::Move));

    session.Move(overC);
    EXPECT_TRUE(Selected().empty()) << "a hover highlights without selecting";
    EXPECT_EQ(session.Context().getPreSelectionSet()->Count(), 1);
    session.Move(overA);
    session.Click(overA);
    session.Move(overB);
    session.Click(overB, VmMouseFlags::Control);
    EXPECT_EQ(Selected(), (std::set<VmEntityNode*>{a, b})) << "Ctrl adds";

    // Ctrl-pressed on empty space keeps both; every move redraws once, whatever the node count.
    session.Move(empty);
    session.Down(empty, VmMouseFlags::Control);
    session.View().policies.clear();
    session.Move(empty + Vector3(10, 5, 0));
    session.Move(empty + Vector3(12, 5, 0));
    session.Up(empty + Vector3(12, 5, 0));
    EXPECT_EQ(std::count(session.View().policies.begin(), session.View().policies.end(), 20u), 2);
    EXPECT_EQ(session.View().policies.back(), 17u);
    ExpectNear(a->GetPosition(), {12, 5, 0}, "A moved by the cursor's offset");
    ExpectNear(b->GetPosition(), {12, 5, 0}, "B moved by the cursor's offset");
    ExpectNear(c->GetPosition(), Vector3::ZERO, "C not selected");

    // Ctrl on a selected node picks it a second time: it still moves once.
    const Vector3 onA = overA + Vector3(12, 5, 0);
    session.Move(onA);
    session.Down(onA, VmMouseFlags::Control);
    session.Move(onA + Vector3(-2, 0, 0));
    session.Up(onA + Vector3(-2, 0, 0));
    ExpectNear(a->GetPosition(), {10, 5, 0}, "A moved once");
    ExpectNear(b->GetPosition(), {10, 5, 0}, "B moved once");

    session.Move(overC);
    session.Click(overC);
    EXPECT_EQ(Selected(), std::set<VmEntityNode*>{c}) << "a plain click replaces";
    EXPECT_TRUE(session.EditorRunning());
}

// Nodes removed while an editor runs are skipped, even when a new node takes their memory.
TEST_F(SelectionTest, NodesRemovedWhileCopyMirrorOrPickRun)
{
    struct Script {
        const wchar_t* command;
        std::vector<Vector3> before, after;  // clicks before and after A is removed
        bool copies;                         // Copy and Mirror add one node, of B
    };
    const Script scripts[] = {
        {VmCommandIds::Copy, {}, {{5, 0, 0}}, true},
        {VmCommandIds::Mirror, {{0, 0, 0}}, {{0, 10, 0}}, true},
        {VmCommandIds::PickByRect, {{-127, 127, 0}}, {{127, -127, 0}}, false},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(std::string(script.command, script.command + std::wcslen(script.command)));
        session.Document().RemoveAllEntity();
        VmEntityNode* a = AddBox({-50, -50, 0}, {20, 20, 10});
        VmEntityNode* b = AddBox({30, -50, 0}, {20, 20, 10});
        session.Select(a);
        session.Select(b);
        ASSERT_TRUE(session.Run(script.command));
        session.Move({1, 1, 0});  // previews of both
        for (const Vector3& p : script.before)
            session.Click(p);
        session.Document().RemoveEntity(static_cast<int>(a->GetId()));
        AddBox({-50, 30, 0}, {20, 20, 10});
        const auto before = Nodes();
        for (const Vector3& p : script.after) {
            session.Move(p);
            session.Click(p);
        }
        const auto added = NodesBeyond(before);
        if (script.copies) {
            EXPECT_FALSE(session.EditorRunning());
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added[0]->GetEntity(), b->GetEntity()) << "only B is placed";
        } else {
            EXPECT_TRUE(added.empty());
            EXPECT_EQ(Selected(), std::set<VmEntityNode*>{b}) << "the new node was not there at the first corner";
        }
        session.Abort();
    }
}
