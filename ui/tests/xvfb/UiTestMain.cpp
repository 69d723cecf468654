// The window tests' main: starts wx once on the display that tools/with-xvfb made, turns a wx assert
// into a test failure (its dialog would hang the run), and sends wx's log to standard error.
#include "UiTestSupport.h"

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "core/platform/VmMessageHook.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Reports the assert at the place in the source where it was raised and lets the test go on.
void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_str() << ": " << cond.utf8_str() << " "
                                          << msg.utf8_str();
}

}  // namespace

namespace vwtest {

// The body runs at least once, so even settle(0) handles what is pending. It also works inside a
// modal loop, where the scripts of the dialog tests call it.
void settle(int ms)
{
    wxStopWatch watch;
    do {
        wxTheApp->ProcessPendingEvents();
        wxYieldIfNeeded();
        wxMilliSleep(2);
    } while (watch.Time() < ms);
}

// The event goes straight to the button's handlers and is handled before this returns, so callers
// can check the result on the next line. Neither the mouse nor the focus plays a part.
void click(wxWindow* dialog, int buttonId)
{
    wxWindow* button = dialog->FindWindow(buttonId);
    ASSERT_NE(button, nullptr) << "no button " << buttonId;
    wxCommandEvent event(wxEVT_BUTTON, buttonId);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

wxImage screenshot(wxWindow* window, const std::string& name)
{
    // Refresh only marks the window as dirty; Update paints it now, so the copy below shows the
    // current contents.
    window->Refresh();
    window->Update();
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    {
        // The inner block ends the memory DC before the bitmap is converted, because a bitmap must
        // not be read while it is selected into a DC.
        wxMemoryDC memory(bitmap);
        wxClientDC client(window);
        memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    }
    const wxString folder = wxS(VEL_BUILD_DIR "/screenshots");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxImage image = bitmap.ConvertToImage();
    image.SaveFile(folder + wxS("/") + wxString::FromUTF8(name) + wxS(".png"), wxBITMAP_TYPE_PNG);
    return image;
}

double inkShare(const wxImage& image, const wxRect& rect)
{
    // Cut to the image first, since reading a pixel outside it is invalid. A rectangle with
    // nothing left counts as no ink, which also avoids dividing by zero.
    const wxRect r = rect.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    if (r.IsEmpty())
        return 0.0;
    const int br = image.GetRed(r.x, r.y), bg = image.GetGreen(r.x, r.y), bb = image.GetBlue(r.x, r.y);
    int ink = 0;
    for (int y = r.y; y < r.GetBottom(); ++y) {
        for (int x = r.x; x < r.GetRight(); ++x) {
            // The differences of the three channels are added up: 30 in each gives 90 and still
            // counts as background, 31 in each gives 93 and counts as ink. This keeps slight
            // shading out of the share.
            if (std::abs(image.GetRed(x, y) - br) + std::abs(image.GetGreen(x, y) - bg) +
                    std::abs(image.GetBlue(x, y) - bb) > 90)
                ++ink;
        }
    }
    return double(ink) / (r.width * r.height);
}

MessageRecorder::MessageRecorder()
{
    // The hook holds this object's address, so the destructor must remove it. It sets the hook to
    // null, not to an earlier one, so recorders must not be nested.
    Ostrel::VmSetMessageHook([this](const std::wstring& text, const std::wstring&) { messages.push_back(text); });
}

MessageRecorder::~MessageRecorder()
{
    Ostrel::VmSetMessageHook(nullptr);
}

}  // namespace vwtest

int main(int argc, char** argv)
{
    // Takes GoogleTest's own flags out of the arguments before wx parses the rest.
    testing::InitGoogleTest(&argc, argv);
    // Has to come before wxEntryStart, which would otherwise look for an application object of its
    // own; wxEntryCleanup deletes this one.
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "wx did not start: is there a display? Run through tools/with-xvfb.\n");
        return 1;
    }
    wxSetAssertHandler(failOnAssert);
    // SetActiveTarget hands back the previous target, which then belongs to the caller.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The tests save their fixture pictures and screenshots as PNG, which needs the handler
    // registered here.
    wxInitAllImageHandlers();

    Ostrel::VmConfigOption& config = Ostrel::TSingleton<Ostrel::VmConfigOption>::Instance();
    config.setProjectTypePath(L"/../Data/CAD/");
    config.loadConfigFile();
    config.loadStringResource();

    // The result is kept until wx is shut down by hand, as wxEntry, which normally does that,
    // isn't used here.
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
