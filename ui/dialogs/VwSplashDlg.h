// The splash window: runs a start-up task 100 ms after it shows, so it can paint first, and shows the
// task's progress texts as they come.
#pragma once

#include "core/dll/VmSplashCallback.h"
#include "core/dll/VmSplashMessage.h"
#include "ui/dialogs/VwDialog.h"

#include <wx/timer.h>

class wxStaticText;

class VwSplashDlg : public VwDialog, public Ostrel::VmSplashMessage {
public:
    enum { IDD = 320, IDC_MESSAGE = 1016 };

    explicit VwSplashDlg(wxWindow* parent = nullptr);

    void SetCallback(Ostrel::VmSplashCallback* callback) { m_callback = callback; }
    // Shows the text at once.
    void SetMessage(const std::wstring& text) override;
    const wxString& GetMessage() const { return m_message; }

protected:
    bool OnInitDialog() override;

private:
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;
    Ostrel::VmSplashCallback* m_callback = nullptr;
    wxString m_message;
    wxStaticText* m_text;
};

// Runs the task behind the splash window; 1 once it has run.
int launchSplashDlg(Ostrel::VmSplashCallback* callback);
