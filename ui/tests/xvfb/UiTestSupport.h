// Window-test helpers: letting the toolkit settle, finding a modal dialog, clicking a button by its
// event, recording messages and writing screenshots under <build>/screenshots/.
#pragma once

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace vwtest {

// Handles pending events (paints, sizes, timers) for about ms milliseconds.
void settle(int ms = 60);

// The dialog of type D that runs modally now, or null.
template <class D>
D* findModal()
{
    for (wxWindow* w : wxTopLevelWindows) {
        if (auto* d = dynamic_cast<D*>(w); d && d->IsModal())
            return d;
    }
    return nullptr;
}

// Sends the button's click event, as a press of the button does.
void click(wxWindow* dialog, int buttonId);

// The client area as it shows on the screen, also saved as <build>/screenshots/<name>.png.
wxImage screenshot(wxWindow* window, const std::string& name);

// The share of pixels in a rectangle of the image that differ clearly from its top-left pixel.
double inkShare(const wxImage& image, const wxRect& rect);

// Collects VmMessageBox texts instead of showing them, for its lifetime.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    std::vector<std::wstring> messages;
};

}  // namespace vwtest
