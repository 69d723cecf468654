// The group, ungroup and remove commands through the command route, with nodes picked by the pick
// editor in the view: when they are enabled, what they leave in the scene and the project, and
// that hover picks and draws after them touch no deleted node.
#include "CommandTestSupport.h"

#include "designdata/VmGroupNode.h"
#include "designdata/VmPickEditor.h"
#include "designdata/VmSelectedStableShape.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmInputCodes.h"
#include "viz3d/VRenderWindow.h"

using namespace Ostrel;
using namespace CommandTest;
using VMath::Vector3;

namespace {

constexpr int Row = 64;

// A node of the user's design whose box sits around the working-plane point under a pixel of the row.
class BoxUnder : public VmEntityNode {
public:
    BoxUnder(VrEntity* entity, VRenderWindow& window, int x) : VmEntityNode(entity)
    {
        const VMath::Ray ray = window.ScreenToWorld(x, Row);
        const Vector3 p = ray.getPoint(-ray.getOrigin().z / ray.getDirection().z);
        SetBBox(VMath::AxisAlignedBox(p - Vector3(2, 2, 2), p + Vector3(2, 2, 2)));
    }
};

class GroupTest : public CommandFixture {
public:
    void SetUp() override
    {
        CommandFixture::SetUp();
        Layout();
        view.GetEditorMgr()->startEditor(VmPickCommand().loadEditor());
        view.policies.clear();
    }
    // Three nodes in a row, alone at the top level; their entities are the project's, as the
    // document's would be.
    void Layout()
    {
        view.Context()->clearSelection();
        doc.RemoveAllEntity();
        nodes.clear();
        for (int x : {24, 64, 104}) {
            VrEntity* entity = VrEntityFactory::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 1, 1));
            ASSERT_TRUE(doc.GetProject()->AddEntity(entity));
            auto* node = new BoxUnder(entity, *view.GetRenderWindow(), x);
            doc.AddEntityNode(node);
            nodes.push_back(node);
        }
    }
    void Move(int x)
    {
        VmContextEvent event(x, Row, 0);
        view.GetEditorMgr()->onMouseMove(event);
    }
    void Click(int x, unsigned flags = 0)
    {
        Move(x);
        VmContextEvent event(x, Row, flags | VmMouseFlags::LeftButton);
        view.GetEditorMgr()->onLButtonDown(event);
        VmContextEvent up(x, Row, flags);
        view.GetEditorMgr()->onLButtonUp(up);
    }
    // Picks the nodes as a user would: a click, then Ctrl-clicks, and the hover left on the last.
    void Pick(std::initializer_list<int> xs)
    {
        unsigned flags = 0;
        for (int x : xs) {
            Click(x, flags);
            flags = VmMouseFlags::Control;
        }
    }
    VmGroupNode* Group(int i, int j) { return doc.MakeGroup({nodes[i]->GetId(), nodes[j]->GetId()}); }
    int Selected() const { return view.Context()->getSelectionSet()->Count(); }
    int Hovered() const { return view.Context()->getPreSelectionSet()->Count(); }
    // Moves over every place a node was and draws: a pick result left over from a deleted node
    // would be touched here (the sanitizer build reports it).
    void HoverEverywhereAndDraw()
    {
        for (int x : {24, 64, 104, 24})
            Move(x);
        view.Draw(1);
    }

    std::vector<VmEntityNode*> nodes;
};

}  // namespace

TEST_F(GroupTest, EnabledStatesFollowTheSelection)
{
    struct Case {
        const char* what;
        std::function<void(GroupTest&)> pick;
        bool group, ungroup, remove;
    };
    const Case cases[] = {
        {"nothing", [](GroupTest&) {}, false, false, false},
        {"one node", [](GroupTest& t) { t.Pick({24}); }, false, false, true},
        {"two nodes", [](GroupTest& t) { t.Pick({24, 104}); }, true, false, true},
        {"one group", [](GroupTest& t) { t.Group(0, 1); t.Pick({24}); }, false, true, true},
        {"a group and a node", [](GroupTest& t) { t.Group(0, 1); t.Pick({24, 104}); }, true, false, true},
        {"two groups",
         [](GroupTest& t) {
             t.Group(0, 1);
             t.nodes.push_back(new BoxUnder(nullptr, *t.view.GetRenderWindow(), 104));
             t.doc.AddEntityNode(t.nodes.back());
             auto* other = t.doc.MakeGroup({t.nodes[2]->GetId(), t.nodes[3]->GetId()});
             ASSERT_NE(other, nullptr);
             t.Pick({24, 104});
         },
         true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Layout();
        c.pick(*this);
        EXPECT_EQ(Enabled(VmCommandIds::Group), c.group);
        EXPECT_EQ(Enabled(VmCommandIds::UnGroup), c.ungroup);
        EXPECT_EQ(Enabled(VmCommandIds::Remove), c.remove);
    }
    // Outside a view nothing is enabled, and nothing runs.
    Layout();
    Pick({24, 104});
    for (const wchar_t* name : {VmCommandIds::Group, VmCommandIds::UnGroup, VmCommandIds::Remove}) {
        VmCommand* command = TSingleton<VmCommandManager>::Instance().findCommand(name);
        ASSERT_NE(command, nullptr);
        EXPECT_FALSE(command->isEnabled()) << name;
        EXPECT_FALSE(command->execute()) << name;
        EXPECT_FALSE(TSingleton<VmCommandRoute>::Instance().executeCommand(name, nullptr)) << name;
    }
    EXPECT_EQ(doc.GetNodeCount(), 3);
}

TEST_F(GroupTest, GroupingTwoNodesRefreshesThePanesOnly)
{
    const int entities = Entities();
    Pick({24, 104});
    ASSERT_EQ(Selected(), 2);
    view.policies.clear();
    view.uiFlags.clear();
    ASSERT_TRUE(Run(VmCommandIds::Group));
    EXPECT_EQ(doc.GetNodeCount(), 2);
    const VmEntityNode* group = VmDocument3d::toEntity(doc.begin());
    ASSERT_TRUE(group->IsGroup());
    EXPECT_EQ(group->GetName(), L"Group");
    EXPECT_EQ(static_cast<const VmGroupNode*>(group)->GetChildren().size(), 2u);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Hovered(), 0);
    EXPECT_TRUE(view.policies.empty()) << "redrawn only at the next paint";
    EXPECT_EQ(view.uiFlags, std::vector<unsigned>{48});
    EXPECT_EQ(Entities(), entities);
    HoverEverywhereAndDraw();
}

TEST_F(GroupTest, UngroupAndRemoveWithTheNodesSelectedAndHovered)
{
    const int entities = Entities();
    VmGroupNode* group = Group(0, 1);
    // Selected and hovered, and a hover result naming a member inside the group.
    Pick({24});
    auto* chained = new VSelectedInstance(group, 1.0);
    chained->AddChild(new VSelectedInstance(group->GetChildren().front(), 1.0));
    view.Context()->getPreSelectionSet()->AddItem(chained);
    ASSERT_TRUE(Run(VmCommandIds::UnGroup));
    EXPECT_EQ(doc.GetNodeCount(), 3);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Hovered(), 0);
    HoverEverywhereAndDraw();

    // A group removed with its members: they go, their entities stay in the project.
    group = Group(0, 1);
    Pick({24, 104});
    Move(104);
    ASSERT_GT(Hovered(), 0);
    view.policies.clear();
    ASSERT_TRUE(Run(VmCommandIds::Remove));
    EXPECT_EQ(doc.GetNodeCount(), 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Hovered(), 0);
    EXPECT_EQ(view.policies, std::vector<unsigned>{49});
    EXPECT_EQ(Entities(), entities);
    HoverEverywhereAndDraw();
}

TEST_F(GroupTest, AGroupThatCannotGiveItsPlacementToItsMembersStaysAndSaysWhy)
{
    nodes[0]->Rotation(Vector3(0, 0, 30));
    VmGroupNode* group = Group(0, 1);
    group->Scale(Vector3(1, 2, 1));
    Pick({64});
    ASSERT_TRUE(Enabled(VmCommandIds::UnGroup));
    EXPECT_FALSE(Run(VmCommandIds::UnGroup));
    EXPECT_EQ(doc.FindEntity(static_cast<int>(group->GetId())), group);
    EXPECT_EQ(told.texts.size(), 1u);
    HoverEverywhereAndDraw();
}

TEST_F(GroupTest, MembersPickedInsideAGroupAreNotGroupedAgain)
{
    // Results naming the members inside their group: their ids are no top-level nodes, and the
    // document would make an empty group of them.
    VmGroupNode* group = Group(0, 1);
    for (VmEntityNode* member : group->GetChildren()) {
        auto* chained = new VSelectedInstance(group, 1.0);
        chained->AddChild(new VSelectedInstance(member, 1.0));
        view.Context()->getSelectionSet()->AddItem(chained);
    }
    EXPECT_FALSE(Enabled(VmCommandIds::Group));
    EXPECT_FALSE(Run(VmCommandIds::Group));
    EXPECT_EQ(doc.GetNodeCount(), 2);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(group->GetId())), group);
}
