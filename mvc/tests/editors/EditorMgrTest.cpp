// The editor manager: starting, finishing, aborting and replacing editors, snapping, and lifetimes
// of editors that end inside their own calls (run these under AddressSanitizer).
#include "mvc/tests/support/MvcTestViews.h"

#include <gtest/gtest.h>

using namespace MvcTest;

namespace {

// Counts its calls into a shared record that outlives it.
struct Record {
    int starts = 0;
    int finishes = 0;
    int aborts = 0;
    int events = 0;
    int deleted = 0;
};

// Answers onStart and onLButtonDown with the results chosen at construction and counts calls in
// the Record it was given. With the defaults it stays running, as VmResultHandled neither refuses
// the start nor finishes the editor.
class ScriptedEditor : public VmEditor {
public:
    ScriptedEditor(Record& record, VmResult startResult = VmResultHandled, VmResult clickResult = VmResultHandled)
        : m_record(record), m_startResult(startResult), m_clickResult(clickResult)
    {
    }
    // Deletion is counted in the record because the editor itself can no longer be asked
    // afterwards.
    ~ScriptedEditor() override { ++m_record.deleted; }

    VmResult onStart() override
    {
        ++m_record.starts;
        return m_startResult;
    }
    VmResult onFinish() override
    {
        ++m_record.finishes;
        return VmResultFinished;  // a second 5 must not finish it again
    }
    VmResult onAbort() override
    {
        ++m_record.aborts;
        return VmResultHandled;
    }
    VmResult onLButtonDown(VmContextEvent&) override
    {
        ++m_record.events;
        return m_clickResult;
    }
    VmResult onKeyDown(VmContextEvent&) override
    {
        ++m_record.events;
        return VmResultHandled;
    }

protected:
    Record& m_record;

private:
    VmResult m_startResult;
    VmResult m_clickResult;
};

VmContextEvent click(double x = 10, double y = 20, unsigned flags = VmMouseFlags::LeftButton)
{
    return VmContextEvent(x, y, flags);
}

VmContextEvent key(unsigned code)
{
    VmContextEvent event;
    event.SetKeyCode(code);
    return event;
}

}  // namespace

TEST(EditorMgr, AnEditorWhoseStartAnswersZeroNeverRuns)
{
    ViewFixture f;
    Record record;
    // The manager has taken the pointer even though it returns false: the refused editor is
    // already deleted, so the caller must not use or delete it.
    EXPECT_FALSE(f.editors().startEditor(new ScriptedEditor(record, VmResultNotHandled)));
    EXPECT_EQ(record.starts, 1);
    EXPECT_EQ(record.deleted, 1);
    EXPECT_EQ(record.finishes + record.aborts, 0);
    EXPECT_EQ(f.editors().getEditor(), nullptr);

    // Ctrl is needed here: the camera controller leaves a plain left press unhandled, so
    // VmResultUsedUp shows that the event really got there.
    VmContextEvent e = click(1, 2, VmMouseFlags::LeftButton | VmMouseFlags::Control);
    EXPECT_EQ(f.editors().onLButtonDown(e), VmResultUsedUp);  // the camera controller has the events
    EXPECT_EQ(record.events, 0);
}

TEST(EditorMgr, AHandlerAnsweringFiveFinishesTheEditorOnceAndDeletesIt)
{
    ViewFixture f;
    Record record;
    ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(record, VmResultHandled, VmResultFinished)));
    EXPECT_NE(f.editors().getEditor(), nullptr);
    EXPECT_EQ(f.editors().getEditor()->getViewContext(), f.view.GetViewContext());

    VmContextEvent e = click();
    // The manager calls onFinish and deletes the editor before it returns, yet still hands the
    // handler's own result to the caller.
    EXPECT_EQ(f.editors().onLButtonDown(e), VmResultFinished);
    EXPECT_EQ(record.finishes, 1);
    EXPECT_EQ(record.aborts, 0);
    EXPECT_EQ(record.deleted, 1);
    EXPECT_EQ(f.editors().getEditor(), nullptr);

    // This click finds no command editor, so the event and finish counts must stay at 1.
    VmContextEvent again = click();
    f.editors().onLButtonDown(again);
    EXPECT_EQ(record.events, 1);
    EXPECT_EQ(record.finishes, 1);
}

TEST(EditorMgr, AStartAnsweringFiveFinishesAtOnce)
{
    ViewFixture f;
    Record record;
    // True means the start was accepted, not that an editor is running: this one has finished and
    // been deleted by the time the call returns.
    EXPECT_TRUE(f.editors().startEditor(new ScriptedEditor(record, VmResultFinished)));
    EXPECT_EQ(record.finishes, 1);
    EXPECT_EQ(record.deleted, 1);
    EXPECT_EQ(f.editors().getEditor(), nullptr);
}

TEST(EditorMgr, EscapeAbortsTheRunningEditorWithoutReachingIt)
{
    ViewFixture f;
    Record record;
    ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(record)));
    VmContextEvent escape = key(VmKeyCode::Escape);
    // The manager handles Escape itself while a command editor runs, so the editor gets onAbort
    // and no key event.
    EXPECT_EQ(f.editors().onKeyDown(escape), VmResultHandled);
    EXPECT_EQ(record.aborts, 1);
    EXPECT_EQ(record.events, 0);
    EXPECT_EQ(record.finishes, 0);
    EXPECT_EQ(record.deleted, 1);
    EXPECT_EQ(f.editors().getEditor(), nullptr);

    // Without a command editor Escape is an ordinary key for the camera controller.
    VmContextEvent second = key(VmKeyCode::Escape);
    EXPECT_EQ(f.editors().onKeyDown(second), VmResultNotHandled);
}

TEST(EditorMgr, StartingAnEditorAbortsTheRunningOne)
{
    ViewFixture f;
    Record first, second;
    ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(first)));
    // The old editor is aborted and deleted within this call, since none of its handlers is on the
    // stack.
    ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(second)));
    EXPECT_EQ(first.aborts, 1);
    EXPECT_EQ(first.deleted, 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_EQ(second.deleted, 0);
}

namespace {

// Replaces or ends itself from inside its handler, then keeps using its own members: any deletion
// before the handler returns is a use after free.
class SelfEndingEditor : public ScriptedEditor {
public:
    enum class Action { Replace, Abort };
    SelfEndingEditor(Record& record, Record& replacement, Action action)
        : ScriptedEditor(record), m_replacement(replacement), m_action(action)
    {
    }

    // Both branches end this editor through the manager while its handler is on the stack. The
    // manager must keep the object alive until the handler returns, and must then ignore the
    // returned VmResultFinished.
    VmResult onLButtonDown(VmContextEvent&) override
    {
        VmEditorMgr* editors = getViewContext()->getEditorMgr();
        if (m_action == Action::Replace)
            editors->startEditor(new ScriptedEditor(m_replacement));
        else
            editors->abortEditor();
        m_touched = m_record.aborts;  // still alive
        ++m_record.events;
        return VmResultFinished;  // too late: it no longer runs, nothing is finished
    }

private:
    Record& m_replacement;
    Action m_action;
    int m_touched = 0;
};

}  // namespace

TEST(EditorMgr, AnEditorReplacedOrEndedInItsHandlerIsDeletedAfterTheHandlerReturns)
{
    for (auto action : {SelfEndingEditor::Action::Replace, SelfEndingEditor::Action::Abort}) {
        ViewFixture f;
        Record record, replacement;
        ASSERT_TRUE(f.editors().startEditor(new SelfEndingEditor(record, replacement, action)));
        VmContextEvent e = click();
        f.editors().onLButtonDown(e);
        EXPECT_EQ(record.events, 1);
        EXPECT_EQ(record.aborts, 1);
        // The handler returned VmResultFinished, but an aborted editor is not finished as well.
        EXPECT_EQ(record.finishes, 0);
        EXPECT_EQ(record.deleted, 1);
        // The late result must not land on the editor that took over.
        EXPECT_EQ(replacement.finishes, 0);
        if (action == SelfEndingEditor::Action::Replace) {
            EXPECT_EQ(replacement.starts, 1);
            EXPECT_NE(f.editors().getEditor(), nullptr);
        } else {
            EXPECT_EQ(f.editors().getEditor(), nullptr);
        }
    }
}

TEST(EditorMgr, MouseEventsAreSnappedWithTheReceiversFlagsAndKeysAreNot)
{
    ViewFixture f;
    VmContextEvent move = click(3, 4, 0);
    f.editors().onMouseMove(move);  // the camera controller reads screen points only
    EXPECT_FALSE(move.HasWorldPoint());

    Record record;
    auto* editor = new ScriptedEditor(record);
    // Workplane and Grid together make 10, the value Snap is expected to record.
    editor->setSnapFlags(VmSnapFlags::Workplane | VmSnapFlags::Grid);
    ASSERT_TRUE(f.editors().startEditor(editor));
    VmContextEvent e = click();
    f.editors().onLButtonDown(e);
    ASSERT_TRUE(e.HasWorldPoint());
    // This 10 is the flag value that TestContext::Snap stores in x, not the click's own x, which
    // happens to be 10 too.
    EXPECT_EQ(e.GetWorldPoint().x, 10.0);
    VmContextEvent k = key('A');
    f.editors().onKeyDown(k);
    EXPECT_FALSE(k.HasWorldPoint());
    // A single entry means that neither the move for the camera controller nor the key led to a
    // Snap call.
    EXPECT_EQ(f.context().snaps, std::vector<unsigned>{10u});

    EXPECT_EQ(VmEditor().getSnapFlags(), VmSnapFlags::Workplane);  // modelling editors need plane points
}

TEST(EditorMgr, DestroyingTheViewAbortsTheEditorAndDeletionNeedsNoCalls)
{
    // Declared outside the block because the fixture's end deletes the second editor, whose
    // destructor still writes to its record.
    Record aborted, dropped;
    {
        ViewFixture f;
        ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(aborted)));
        f.view.Destroy();
        EXPECT_EQ(aborted.aborts, 1);
        // An editor can be started even after Destroy. This one is still running when the fixture
        // goes, and is deleted without onAbort.
        ASSERT_TRUE(f.editors().startEditor(new ScriptedEditor(dropped)));
    }
    EXPECT_EQ(aborted.deleted, 1);
    EXPECT_EQ(dropped.deleted, 1);
    EXPECT_EQ(dropped.aborts, 0);
}
