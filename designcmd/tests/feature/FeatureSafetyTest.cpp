// The feature commands around the selection and the scene: when they are enabled, what they leave in
// the pick sets for the next frame, and nodes that vanish while an editor still runs. Run under the
// address sanitizer, the drawing cases catch pick results and editors that outlive their nodes.
#include "designcmd/tests/feature/FeatureFixture.h"

using namespace Ostrel;
using FeatureTest::Design;
using VMath::Vector3;

namespace {

class FeatureSafetyTest : public Design {};

}  // namespace

TEST_F(FeatureSafetyTest, EnabledBySelectionCount)
{
    struct Case {
        const wchar_t* command;
        int id;
        bool enabled[4];  // with 0, 1, 2 and 3 selected
    };
    const Case cases[] = {
        {L"Extrude", 32832, {false, true, true, true}},      {L"Revol", 32833, {false, true, true, true}},
        {L"BooleanFuse", 32798, {false, false, true, false}}, {L"BooleanCommon", 32799, {false, false, true, false}},
        {L"BooleanCut", 32800, {false, false, true, false}},  {L"Fillet", 32801, {false, true, true, true}},
        {L"Chamfer", 33982, {false, true, true, true}},       {L"Loft", 32858, {false, false, true, true}},
        {L"Sweep", 32860, {false, false, true, true}},
    };
    std::vector<VmEntityNode*> nodes;
    for (int i = 0; i < 3; ++i)
        nodes.push_back(Box(Vector3(20.0 * i, 0, 0), Vector3(10, 10, 10)));
    for (int count = 0; count <= 3; ++count) {
        Select(std::vector<VmEntityNode*>(nodes.begin(), nodes.begin() + count));
        for (const Case& c : cases) {
            EXPECT_EQ(session.IsEnabled(c.id), c.enabled[count]) << std::string(c.command, c.command + wcslen(c.command))
                                                    << " with " << count << " selected";
        }
    }
}

// The tool was under the cursor when the cut ran: the next frame must not draw its pick result.
TEST_F(FeatureSafetyTest, HoveredToolCutThenDrawn)
{
    VmEntityNode* target = Box(Vector3(0, 0, 0), Vector3(100, 60, 40));
    VmEntityNode* tool = Box(Vector3(10, 10, -10), Vector3(20, 20, 60));
    const DesignCmdTest::Picture before = session.Snapshot();
    Hover(tool);
    Select({target, tool});
    ASSERT_TRUE(session.Run(L"BooleanCut"));
    EXPECT_EQ(Context().getPreSelectionSet()->Count(), 0);
    EXPECT_EQ(Context().getSelectionSet()->Count(), 0);
    EXPECT_GT(session.Snapshot("feature-cut-after-hovered-tool").Differences(before), 0) << "the hole shows";
    EXPECT_NEAR(Volume(target->GetEntity()), 240000.0 - 20.0 * 20.0 * 40.0, 1e-2);
}

TEST_F(FeatureSafetyTest, LoftOverThreeNodesThenDrawn)
{
    VmEntityNode* bottom = Circle(Vector3(0, 0, 0), 10);
    VmEntityNode* middle = Circle(Vector3(0, 0, 20), 12);
    VmEntityNode* top = Circle(Vector3(0, 0, 40), 10);
    Hover(top);
    Select({bottom, middle, top});
    ASSERT_TRUE(session.Run(L"Loft"));
    EXPECT_EQ(Doc().GetNodeCount(), 1);
    EXPECT_EQ(Context().getPreSelectionSet()->Count(), 0);
    session.Snapshot();
}

// The editor keeps node ids: a node removed after the editor started is skipped at the next move and
// at the finish, and a node added in the meantime (which may reuse the freed address) is not touched.
TEST_F(FeatureSafetyTest, ANodeRemovedWhileExtrudeRuns)
{
    VmEntityNode* kept = FilledRectangle(Vector3(0, 0, 0), Vector3(10, 10, 0));
    VmEntityNode* removed = FilledRectangle(Vector3(20, 0, 0), Vector3(30, 10, 0));
    Select({kept, removed});
    ASSERT_TRUE(session.Run(L"Extrude"));
    Doc().RemoveEntity(static_cast<int>(removed->GetId()));
    VmEntityNode* added = FilledRectangle(Vector3(40, 0, 0), Vector3(50, 10, 0));
    const int addedSteps = added->GetEntity()->GetBuildManager()->GetSourceCount();
    session.Move(Vector3(0, 0, 0));
    session.Click(Vector3(0, 0, 0));
    session.Move(Vector3(3, 0, 0));
    session.Snapshot();
    session.Click(Vector3(5, 0, 0));
    EXPECT_FALSE(session.EditorRunning());
    EXPECT_NEAR(Volume(kept->GetEntity()), 10.0 * 10.0 * 5.0, 1e-6);
    EXPECT_EQ(added->GetEntity()->GetBuildManager()->GetSourceCount(), addedSteps);
    session.Snapshot();
}
