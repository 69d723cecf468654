// The splash window: it paints before the task runs, shows the task's texts and ends with OK.
#include "UiTestSupport.h"

#include "ui/dialogs/VwSplashDlg.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

namespace {

// Acts as the splash's task and records what the window shows while it runs. The checks on these
// fields come after the splash has closed.
class ThreeTexts : public Ostrel::VmSplashCallback {
public:
    void doTask(Ostrel::VmSplashMessage* message) override
    {
        ++runs;
        auto* dialog = dynamic_cast<VwSplashDlg*>(message);
        ASSERT_NE(dialog, nullptr);
        wxWindow* text = dialog->FindWindow(VwSplashDlg::IDC_MESSAGE);
        ASSERT_NE(text, nullptr);
        // Taken before the first SetMessage, so the ink measured is that of the text the window
        // starts with.
        const wxImage shot = vwtest::screenshot(dialog, "splash");
        loadingInk = vwtest::inkShare(shot, text->GetRect());
        for (const wchar_t* line : {L"Reading the configuration", L"Loading plug-ins", L"Ready"})
            message->SetMessage(line);
        shownAtEnd = text->GetLabel();
        // Blocks the event loop long enough for the timer to fall due during the task; the run
        // count of 1 then shows that this doesn't start it again.
        wxMilliSleep(250);  // longer than the timer's period
    }
    int runs = 0;
    double loadingInk = 0.0;
    wxString shownAtEnd;
};

TEST(Splash, RunsTheTaskOnceAfterItPaintedAndKeepsTheLastText)
{
    ThreeTexts task;
    EXPECT_EQ(launchSplashDlg(&task), 1);
    EXPECT_EQ(task.runs, 1);
    EXPECT_GT(task.loadingInk, 0.01) << "\"Loading...\" was painted before the task ran";
    EXPECT_EQ(task.shownAtEnd, wxS("Ready"));
}

TEST(Splash, WithoutATaskEndsWithOkAfterTheTimer)
{
    wxStopWatch watch;
    EXPECT_EQ(launchSplashDlg(nullptr), 1);
    // The lower bound shows that the splash waited for its timer, the wide upper one that it
    // closed by itself even on a slow machine.
    EXPECT_GE(watch.Time(), 95);
    EXPECT_LT(watch.Time(), 2000);
}

}  // namespace
