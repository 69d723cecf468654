// The splash window.
#include "ui/dialogs/VwSplashDlg.h"

#include "ui/framework/VDllObject.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

// Shows a message, runs the caller's task from a one-shot timer inside the modal loop, then closes
// itself with OK. The callback has to be set before ShowModal; without one the window just closes
// when the timer fires.
VwSplashDlg::VwSplashDlg(wxWindow* parent)
    : VwDialog(IDD, parent), m_timer(this, 1), m_message(wxS("Loading..."))
{
    m_text = new wxStaticText(this, IDC_MESSAGE, m_message, wxDefaultPosition, wxSize(360, -1),
                              wxST_NO_AUTORESIZE);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_text, 0, wxEXPAND | wxALL, 16);
    SetSizerAndFit(top);
    Bind(wxEVT_TIMER, &VwSplashDlg::OnTimer, this);
}

bool VwSplashDlg::OnInitDialog()
{
    VwDialog::OnInitDialog();
    // The delay of 100 ms gives the window time to appear before the task occupies the UI thread.
    m_timer.StartOnce(100);
    return true;
}

void VwSplashDlg::SetMessage(const std::wstring& text)
{
    m_message = wxString(text);
    m_text->SetLabel(m_message);
    // Repaints at once, because a running task keeps the event loop from delivering the paint
    // event.
    m_text->Update();
}

void VwSplashDlg::OnTimer(wxTimerEvent& event)
{
    m_timer.Stop();
    if (m_callback)
        m_callback->doTask(this);
    event.Skip();
    EndModal(wxID_OK);
}

int launchSplashDlg(Ostrel::VmSplashCallback* callback)
{
    VSwapRes swap(VelUIResources().GetInstance());
    VwSplashDlg dialog;
    dialog.SetCallback(callback);
    return VwLauncherResult(dialog.ShowModal());
}
