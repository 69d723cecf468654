// The dialog base.
#include "ui/dialogs/VwDialog.h"

#include "ui/platform/VwUiServices.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/sizer.h>

// Routes wx's init event to the virtual OnInitDialog, so a derived dialog fills its controls when
// it is about to show; a virtual call made in this constructor would not reach the derived class.
// The base step must run first, since it sets the colour and the button captions that the derived
// step builds on.
VwDialog::VwDialog(int templateId, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_templateId(templateId)
{
    Bind(wxEVT_INIT_DIALOG, &VwDialog::OnInitDialogEvent, this);
}

void VwDialog::OnInitDialogEvent(wxInitDialogEvent&)
{
    OnInitDialog();
}

bool VwDialog::OnInitDialog()
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // The bound handler does not skip the event, so wx's own init handler, which would do this
    // transfer, does not run.
    const bool started = TransferDataToWindow();
    if (!started)
        return false;
    setControlTitle(wxID_OK, "OK");
    setControlTitle(wxID_CANCEL, "Cancel");
    return true;
}

void VwDialog::setControlTitle(int id, const char* key)
{
    // A dialog built without MakeButtons has no OK or Cancel control, so the lookup may find
    // nothing.
    if (wxWindow* control = FindWindow(id))
        control->SetLabel(VwLocalText(key));
}

void VwDialog::setDialogTitle(const char* key)
{
    SetTitle(VwLocalText(key));
}

wxSizer* VwDialog::MakeButtons()
{
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    return buttons;
}
