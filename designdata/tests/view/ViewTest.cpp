// The 3D view with its context and state, on the off-screen window: redraws and pane refreshes per
// update flag, snapping, the selected nodes, and the views that must not initialise.
#include <gtest/gtest.h>

#include <cmath>

#include "designdata/VmCameraControler3d.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSelectedStableShape.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmViewState.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VCamera.h"

using namespace Ostrel;
using DesignTest::RecordingView;
using VMath::Vector3;

namespace {

// Gives each test an initialised view of 100 by 100 pixels on an empty document. doc is declared
// before view, so it is built first and destroyed last, and the view's pointer to it stays valid
// throughout.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(100, 100));
        ASSERT_TRUE(view.Initialize(VmHandle())) << "no off-screen OpenGL";
        // Drops what was recorded during initialisation, so a test sees only the calls it causes
        // itself.
        view.policies.clear();
        view.uiFlags.clear();
    }
    void TearDown() override { view.Destroy(); }

    VmDocument3d doc;
    RecordingView view{&doc};
};

// Records the render mode each frame draws it in.
class ModeNode : public VmEntityNode {
public:
    // All nodes given the same vector append to it, so its size counts the nodes drawn. It must
    // outlive the last draw of each of them.
    explicit ModeNode(std::vector<unsigned>& modes) : VmEntityNode(nullptr), m_modes(modes) {}

protected:
    void doRender(VRenderContext& context) override
    {
        m_modes.push_back(context.GetRenderMode());
        VmEntityNode::doRender(context);
    }

private:
    std::vector<unsigned>& m_modes;
};

// A document that is not a VmDocument3d, for the case where the view has to refuse to initialise.
class NotADesign : public VmDocument {
public:
    bool NewDocument(const std::wstring&) override { return true; }
    bool SaveDocument() override { return true; }
    bool OpenDocument() override { return true; }
};

}  // namespace

TEST_F(ViewTest, UpdateRedrawsAndRefreshesPerFlag)
{
    struct Case {
        unsigned flags;
        bool draws;
        bool refreshes;
    };
    // The flags are sums of bits: 33 is 32 + 1, 48 is 32 + 16, 49 is 32 + 16 + 1. As 48 does not
    // draw, the redraw of 33 must come from the 1. The three cases that refresh the panes all
    // contain 32, and 4 draws without it.
    for (const Case& c : {Case{4, true, false}, Case{33, true, true}, Case{48, false, true}, Case{49, true, true}}) {
        view.policies.clear();
        view.uiFlags.clear();
        view.Context()->Update(c.flags);
        // The flags must arrive unchanged and exactly once, as the draw policy here and as the
        // pane flags below.
        EXPECT_EQ(view.policies, c.draws ? std::vector<unsigned>{c.flags} : std::vector<unsigned>{}) << c.flags;
        EXPECT_EQ(view.uiFlags, c.refreshes ? std::vector<unsigned>{c.flags} : std::vector<unsigned>{}) << c.flags;
    }
}

// Only an interactive frame of a document with more than five top-level nodes draws boxes; the
// children of one group count as one node.
TEST_F(ViewTest, InteractiveFramesDrawBoxesOnlyBeyondFiveNodes)
{
    std::vector<unsigned> modes;
    auto* group = new VmGroupNode;
    // Six children are more than the limit of five, so boxes in the first case would mean that
    // children were being counted.
    for (int i = 0; i < 6; ++i)
        group->AddNode(new ModeNode(modes));
    doc.AddEntityNode(group);

    struct Case {
        int topLevelNodes;
        unsigned policy;
        bool boxes;
    };
    // The group is the first top-level node. The count carries on from case to case and nodes are
    // only ever added, so the cases must not go down in node number.
    int nodes = 1;
    // Policy 2 is the interactive frame. Five nodes stay below the limit and six pass it, while
    // six under policy 1 still draw in full.
    for (const Case& c : {Case{1, 2, false}, Case{5, 2, false}, Case{6, 2, true}, Case{6, 1, false},
                          Case{7, 2, true}}) {
        for (; nodes < c.topLevelNodes; ++nodes)
            doc.AddEntityNode(new ModeNode(modes));
        modes.clear();
        view.Draw(c.policy);
        // Six from the group plus one for each further top-level node; with five nodes that is 6 +
        // 4 = 10.
        ASSERT_EQ(modes.size(), 6u + static_cast<size_t>(nodes - 1)) << "every node is drawn once";
        for (unsigned mode : modes)
            EXPECT_EQ((mode & RENDER_MODE_BBOX) != 0, c.boxes)
                << c.topLevelNodes << " nodes, policy " << c.policy << ", mode " << mode;
        // The box mode applies to the frame's own context and must not leak into the window, or
        // later full frames would draw boxes too.
        EXPECT_EQ(view.GetRenderWindow()->GetRenderMode() & RENDER_MODE_BBOX, 0u) << "the view's mode stays";
    }
}

// Model picks go through a pick index over the node map: each change of the map or of a node's
// placement, box or visibility must be seen by the next pick, also a new node at a freed address.
TEST_F(ViewTest, ModelPicksFollowEveryChangeOfTheNodes)
{
    // With no entity, the node's box is set directly. It covers x to x + 1, and y from 0 to 1, so
    // a ray at y = 0.5 runs through its middle.
    auto unitNode = [](double x) {
        auto* node = new VmEntityNode(nullptr);
        node->SetBBox(VMath::AxisAlignedBox(0, 0, 0, 1, 1, 1));
        node->Translate(Vector3(x, 0, 0));
        return node;
    };
    // The node hit by a ray straight down at x, or null.
    auto pickAt = [&](double x) -> VInstanceItem* {
        VSelectFilter filter;
        filter.SetFilter(33);
        // Each pick gets a new context, so the set holds no hits from an earlier one.
        VSelectContext context(view.GetRenderWindow(), view.GetSceneManager(), &filter);
        context.SetRay(VMath::Ray(Vector3(x, 0.5, 100), Vector3(0, 0, -1)));
        if (doc.SelectLayer(context, RENDER_LAYER_MODEL) == 0)
            return nullptr;
        // Only the first item of the set is looked at; one that is not an instance counts as no
        // hit.
        auto* hit = dynamic_cast<VSelectedInstance*>(*context.GetSelectionSet().begin());
        return hit ? hit->GetInstance() : nullptr;
    };
    std::vector<VmEntityNode*> many;
    for (int i = 0; i < 40; ++i) {
        // The nodes stand at 100, 102 and so on up to 178, with a gap of one unit between boxes.
        // many[5] covers 110 to 111, which the pick at 110.5 meets.
        many.push_back(unitNode(100.0 + 2 * i));
        doc.AddEntityNode(many.back());
    }
    VmEntityNode* a = unitNode(0);
    VmEntityNode* b = unitNode(10);
    doc.AddEntityNode(a);
    doc.AddEntityNode(b);
    EXPECT_EQ(pickAt(0.5), a);
    EXPECT_EQ(pickAt(110.5), many[5]);

    a->Translate(Vector3(20, 0, 0));
    EXPECT_EQ(pickAt(0.5), nullptr) << "moved away";
    EXPECT_EQ(pickAt(20.5), a);
    // With a at 20 the box now reaches from 20 to 23, so 22.5 hits only if the new size is used;
    // the old box ended at 21.
    a->SetBBox(VMath::AxisAlignedBox(0, 0, 0, 3, 1, 1));
    EXPECT_EQ(pickAt(22.5), a) << "a larger box";
    a->SetVisible(false);
    EXPECT_EQ(pickAt(20.5), nullptr) << "hidden";
    a->SetVisible(true);

    doc.RemoveEntity(static_cast<int>(a->GetId()));
    EXPECT_EQ(pickAt(20.5), nullptr) << "removed";
    // The new node has the same place as the removed one and may get its address as well, so an
    // index that compared addresses alone could take it for unchanged.
    VmEntityNode* c = unitNode(20);
    doc.AddEntityNode(c);
    EXPECT_EQ(pickAt(20.5), c) << "a new node where the removed one was";

    VmGroupNode* group = doc.MakeGroup({b->GetId(), c->GetId()});
    ASSERT_NE(group, nullptr);
    // The ray meets b's box, but the pick answers with the top-level node, which is now the group.
    // After ungrouping the same b is found again.
    EXPECT_EQ(pickAt(10.5), group);
    ASSERT_TRUE(doc.MakeUngroup(group->GetId()));
    EXPECT_EQ(pickAt(10.5), b);
    doc.RemoveAllEntity();
    EXPECT_EQ(pickAt(10.5), nullptr);
}

TEST_F(ViewTest, InitialisingGivesTheIsoLookAndWiresTheDocument)
{
    ASSERT_NE(dynamic_cast<VmCameraControler3d*>(view.GetEditorMgr()->getCameraControler()), nullptr);
    // The '3' the camera controller heard while the view initialised: the eye on a diagonal.
    const VCamera* camera = view.GetRenderWindow()->GetCamera();
    const Vector3 look = camera->GetPosition() - camera->GetTarget();
    // On a diagonal the three components have equal size. The tolerance grows with the distance of
    // the eye, so the check does not depend on how far away the camera stands.
    EXPECT_NEAR(std::abs(look.x), std::abs(look.y), 1e-9 * look.length());
    EXPECT_NEAR(std::abs(look.y), std::abs(look.z), 1e-9 * look.length());
    // Compares addresses, not values: the view hands out the document's own box, so a change to it
    // is seen without copying.
    EXPECT_EQ(&view.GetBBox(), &doc.GetBBox());
    // Set on the view state and read from the window below, which shows that the state passes the
    // mode on.
    view.GetViewState()->SetRenderMode(2);
    EXPECT_EQ(view.GetRenderWindow()->GetRenderMode(), 2u);
    EXPECT_EQ(view.GetViewState()->GetSelectFilter(), 32u);
    view.GetViewState()->SetShowGrid(true);
    EXPECT_TRUE(view.GetViewState()->IsShowGrid());
}

TEST_F(ViewTest, SnapWithFlagsZeroAndEdgeOn)
{
    const Vector3 old(7, 8, 9);
    VmContextEvent event(50, 50, 0);
    event.SetWorldPoint(old);
    // With no snap flags the point already in the event must survive, so it is set to a value that
    // no projection onto z = 0 would give.
    view.Context()->Snap(event, 0);
    EXPECT_EQ(event.GetWorldPoint(), old);

    view.Context()->Snap(event, 0x2);
    ASSERT_TRUE(event.HasWorldPoint());
    EXPECT_NEAR(event.GetWorldPoint().z, 0.0, 1e-6) << "on the working plane z = 0";

    // A working plane seen edge-on: the ray runs within it.
    const VMath::Ray ray = view.GetRenderWindow()->ScreenToWorld(50, 50);
    VDrawPlane edgeOn = view.Context()->GetWorkplane();
    // The normal is at right angles to the ray and the plane contains the ray's origin, so the
    // whole ray lies in the plane. There is no single intersection, and dividing by the product of
    // normal and direction would divide by zero.
    edgeOn.SetPlane(VMath::Plane(ray.getDirection().perpendicular(), ray.getOrigin()));
    view.Context()->SetWorkplane(edgeOn);
    // The snap before this one replaced the point, so it is set again to tell "left alone" from
    // "computed".
    event.SetWorldPoint(old);
    view.Context()->Snap(event, 0x2);
    EXPECT_EQ(event.GetWorldPoint(), old);
    EXPECT_TRUE(std::isfinite(event.GetWorldPoint().x));
}

TEST_F(ViewTest, SelectedNodesCountAGroupOnceAndNoSubShapes)
{
    std::list<VmEntityNode*> nodes;
    EXPECT_EQ(view.Context()->getSelectedNode(nodes), 0);
    auto* group = new VmGroupNode;
    group->AddNode(new VmEntityNode(nullptr));
    group->AddNode(new VmEntityNode(nullptr));
    doc.AddEntityNode(group);
    // The group goes in once as a whole node and once through a sub-shape. The count of 1 shows
    // that the sub-shape adds nothing and that the two children are not listed.
    view.Context()->getSelectionSet()->AddItem(new VSelectedInstance(group, 1.0));
    view.Context()->getSelectionSet()->AddItem(new VmSelectedStableShape(group, nullptr, 2.0, nullptr));
    EXPECT_EQ(view.Context()->getSelectedNode(nodes), 1);
    EXPECT_EQ(nodes.front(), group);
    // The selected items refer to the group, so they are dropped while it still exists.
    view.Context()->clearSelection();
}

// A failed Initialize must leave a view that can still be used without effect: Draw and Snap are
// called after it and have to return quietly.
TEST(ViewInitTest, NonDesignDocumentAndUninitialisedViewsDoNothing)
{
    NotADesign other;
    RecordingView view(&other);
    EXPECT_FALSE(view.Initialize(VmHandle()));
    view.Draw(1);
    VmContextEvent event(10, 10, 0);
    // The context exists although initialisation failed, so callers may reach it at any time.
    ASSERT_NE(view.Context(), nullptr);
    // The same flag gives a point on the working plane in an initialised view; here the event must
    // stay without one.
    view.Context()->Snap(event, 0x2);
    EXPECT_FALSE(event.HasWorldPoint());
}
