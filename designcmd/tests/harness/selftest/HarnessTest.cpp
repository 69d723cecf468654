// The harness itself: a clicked world point reaches the editor as that very point on every working
// plane and at a finer scale, held buttons reach moves, Escape and Abort end the editor with its
// onAbort, and messages and file dialogs are the session's.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/platform/VmMessageHook.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmTopoNode.h"
#include "geom/VBrepTools.h"
#include "viz3d/VTextItem.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrel;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

// The record lives outside the editor so that a test can still read it after the editor has ended.
// An entry in points and the one at the same index in flags come from the same mouse event. The
// calls list also takes aborts, so its indexes match the other two only up to the first abort.
struct Seen {
    std::vector<std::string> calls;
    std::vector<Vector3> points;
    std::vector<unsigned> flags;
};

// Answers handled to each event it overrides and does not end itself, so it keeps running through
// any number of clicks until something aborts it. The right button's up is not overridden and so
// leaves no entry.
class ProbeEditor : public VmEditor {
public:
    explicit ProbeEditor(Seen& seen) : m_seen(seen) {}
    VmResult onLButtonDown(VmContextEvent& e) override { return note("down", e); }
    VmResult onLButtonUp(VmContextEvent& e) override { return note("up", e); }
    VmResult onMouseMove(VmContextEvent& e) override { return note("move", e); }
    VmResult onRButtonDown(VmContextEvent& e) override { return note("right", e); }
    // An abort brings no event, so only the call list grows here.
    VmResult onAbort() override
    {
        m_seen.calls.push_back("abort");
        return VmResultHandled;
    }

private:
    // Adds one entry to each of the three lists, which keeps them in step while mouse events
    // arrive.
    VmResult note(const char* call, const VmContextEvent& e)
    {
        m_seen.calls.push_back(call);
        m_seen.points.push_back(e.GetWorldPoint());
        m_seen.flags.push_back(e.GetFlags());
        return VmResultHandled;
    }
    // Held by reference: the record must outlive the editor, including the abort at the session's
    // end.
    Seen& m_seen;
};

// The snap may leave rounding of about 1e-13, so coordinates are compared within 1e-9, one by one
// so that a failure names the axis.
void ExpectSame(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

}  // namespace

TEST(Harness, PointsReachTheEditorExactlyOnEveryPlane)
{
    // The points are world coordinates. Each must lie on the case's plane, a whole number of
    // pixels from the origin, or the harness adds a failure of its own.
    struct Case {
        const char* name;
        Vector3 origin, xAxis, yAxis;
        double scale;
        std::vector<Vector3> points;
    };
    const Vector3 X = Vector3::UNIT_X, Y = Vector3::UNIT_Y, Z = Vector3::UNIT_Z;
    // At scale 1 the view reaches from -128 to 127, so {-127, 127, 0} tests close to its edges. At
    // 0.25 a unit is four pixels: -12.75 lies 51 pixels from the origin and 3.5 lies 14.
    const Case cases[] = {
        {"XY", Vector3(0, 0, 0), X, Y, 1.0, {{10, 10, 0}, {0, 0, 0}, {-127, 127, 0}, {3, -4, 0}}},
        {"XZ", Vector3(0, 0, 0), X, Z, 1.0, {{10, 0, 10}, {-5, 0, 7}}},
        {"YZ", Vector3(0, 0, 0), Y, Z, 1.0, {{0, 10, 10}, {0, -5, 7}}},
        {"raised XY", Vector3(0, 0, 20), X, Y, 1.0, {{10, 10, 20}, {-1, 2, 20}}},
        {"quarter units", Vector3(0, 0, 0), X, Y, 0.25, {{0.25, 0.5, 0}, {-12.75, 3.5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;  // outlives the session, whose end aborts the editor
        Session session;
        ASSERT_TRUE(session.Ready());
        session.SetWorkplane(c.origin, c.xAxis, c.yAxis);
        session.SetScale(c.scale);
        ASSERT_TRUE(session.Editors().startEditor(new ProbeEditor(seen)));
        for (const Vector3& p : c.points)
            session.Click(p);
        // Each click makes two entries, a down and an up: four points give eight, with point i at
        // 2i and 2i + 1. The assertion stops the test before the loop could index past the end.
        ASSERT_EQ(seen.points.size(), 2 * c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            ExpectSame(seen.points[2 * i], c.points[i]);
            ExpectSame(seen.points[2 * i + 1], c.points[i]);
        }
    }
}

TEST(Harness, ButtonsKeysAndAbort)
{
    // Declared before the session, so both are destroyed after it and a late abort still has a
    // record to write to.
    Seen seen, second;
    Session session;
    ASSERT_TRUE(session.Ready());
    ASSERT_TRUE(session.Editors().startEditor(new ProbeEditor(seen)));
    // Shift goes with this one call, while the left button stays held for later moves until its
    // up.
    session.Down({1, 1, 0}, VmMouseFlags::Shift);
    session.Move({2, 1, 0});
    session.Up({2, 1, 0});
    session.Move({3, 1, 0});
    session.RightClick({3, 1, 0});
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"down", "move", "up", "move", "right"}));
    // The first move carries the left button without Shift. The up and the move after it carry
    // nothing, because the button is released by then.
    EXPECT_EQ(seen.flags, (std::vector<unsigned>{VmMouseFlags::LeftButton | VmMouseFlags::Shift,
                                                 VmMouseFlags::LeftButton, 0u, 0u, VmMouseFlags::RightButton}));

    session.KeyDown(VmKeyCode::Escape);
    EXPECT_FALSE(session.EditorRunning());
    EXPECT_EQ(seen.calls.back(), "abort");

    // A second record starts empty, so the abort can be checked as its sole entry.
    ASSERT_TRUE(session.Editors().startEditor(new ProbeEditor(second)));
    session.Abort();
    EXPECT_FALSE(session.EditorRunning());
    EXPECT_EQ(second.calls, std::vector<std::string>{"abort"});
}

TEST(Harness, MessagesAndFileDialogsAreTheSessions)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    VmMessageBox(L"first");
    VmMessageBox(L"second", L"caption");
    // Messages come back oldest first and without the caption, and taking them leaves the list
    // empty.
    EXPECT_EQ(session.TakeMessages(), (std::vector<std::wstring>{L"first", L"second"}));
    EXPECT_TRUE(session.Messages().empty());

    // Answers are used in the order they are scripted: the path serves the first request, the
    // cancel the second, and the third finds none left.
    session.AnswerFileDialog(L"/tmp/a.spline");
    session.CancelFileDialog();
    VmFileDialogRequest request;
    request.defaultExtension = L"spline";
    // A marker value: if it is still there after a cancelled request, the dialog did not write to
    // the path.
    std::wstring path = L"untouched";
    EXPECT_TRUE(VmFileDialog(request, path));
    EXPECT_EQ(path, L"/tmp/a.spline");
    path = L"untouched";
    EXPECT_FALSE(VmFileDialog(request, path));
    EXPECT_FALSE(VmFileDialog(request, path)) << "nothing scripted answers cancel";
    EXPECT_EQ(path, L"untouched");
    // Requests are recorded whether they were answered with a path or cancelled, hence three.
    ASSERT_EQ(session.FileRequests().size(), 3u);
    EXPECT_EQ(session.FileRequests()[0].defaultExtension, L"spline");
}

TEST(Harness, ReportsEntitiesAndPreviewItems)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    // Sizes chosen for easy figures: 2 x 3 x 4 gives a volume of 24, and a line to (3, 4, 0) has
    // length 5.
    ASSERT_NE(session.Context().AddEntity(VrEntityFactory::MakeBox({0, 0, 0}, Vector3::UNIT_Z, {2, 3, 4})), nullptr);
    ASSERT_NE(session.Context().AddEntity(VrEntityFactory::MakeLine({0, 0, 0}, {3, 4, 0})), nullptr);
    const auto entities = session.Entities();
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].builder, L"VrBoxEntityBuilder") << "oldest first";
    EXPECT_EQ(entities[0].steps, std::vector<std::wstring>{L"VBoxSource"});
    EXPECT_NEAR(entities[0].figures.volume, 24.0, 1e-9);
    EXPECT_EQ(entities[0].figures.solids, 1);
    EXPECT_EQ(entities[0].figures.faces, 6);
    EXPECT_EQ(entities[1].builder, L"VrLineEntityBuilder");
    EXPECT_NEAR(entities[1].figures.length, 5.0, 1e-9);
    EXPECT_NEAR(entities[1].Number(L"Line_Length"), 5.0, 1e-9);
    // NaN does not even equal itself, so it is tested with isnan rather than by comparison.
    EXPECT_TRUE(std::isnan(entities[1].Number(L"NoSuchParameter")));

    EXPECT_TRUE(session.Preview().Empty());
    // One item of each kind goes in, a point, a dimension and a topology node, to show that the
    // report sorts them into separate lists.
    session.Context().preview(Vector3(1, 2, 0));
    auto* dimension = new VLengthDimensionNode;
    dimension->SetStart({0, 0, 0});
    dimension->SetEnd({0, 7, 0});
    dimension->Update();
    session.Context().preview(dimension);
    session.Context().preview(new VmTopoNode(VBrepTools::MakeLine({0, 0, 0}, {0, 7, 0})));
    const auto preview = session.Preview();
    ASSERT_EQ(preview.markers.size(), 1u);
    ExpectSame(preview.markers[0], {1, 2, 0});
    ASSERT_EQ(preview.dimensions.size(), 1u);
    ExpectSame(preview.dimensions[0].end, {0, 7, 0});
    // The value is the text shown, not a number, so a distance of 7 must read exactly 7, without
    // decimals.
    EXPECT_EQ(preview.dimensions[0].value, L"7");
    ASSERT_EQ(preview.shapes.size(), 1u);
    EXPECT_NEAR(preview.ShapeFigures().length, 7.0, 1e-9);
    session.Context().clearPreview();
    EXPECT_TRUE(session.Preview().Empty());
}
