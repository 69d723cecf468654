// The base of the framework's dialogs: the face colour and localised captions of OK and Cancel, then
// each dialog's own start. Dialogs are built in code with sizers; control ids are the system's.
#pragma once

#include <wx/dialog.h>

class VwDialog : public wxDialog {
public:
    VwDialog(int templateId, wxWindow* parent);

    int GetTemplateId() const { return m_templateId; }

    // A control's text := the localised text of key; nothing when the dialog has no such control.
    void setControlTitle(int id, const char* key);
    void setDialogTitle(const char* key);

protected:
    // Runs when the dialog is about to show; derived dialogs call the base first.
    virtual bool OnInitDialog();
    // The OK and Cancel buttons in a row, for the end of a dialog's sizer.
    wxSizer* MakeButtons();

private:
    void OnInitDialogEvent(wxInitDialogEvent& event);

    int m_templateId;
};

// The launchers' results.
enum { VW_RESULT_OK = 1, VW_RESULT_CANCEL = 2 };
inline int VwLauncherResult(int modal)
{
    return modal == wxID_OK ? VW_RESULT_OK : VW_RESULT_CANCEL;
}
