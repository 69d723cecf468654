// The view-box dialog.
#include "ui/dialogs/VwViewBBoxDlg.h"

#include "core/platform/VmMessageHook.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Shows a box as two editable texts and closes with OK only when the model accepts them. The
// constructor fills the fields from m_model, which is built from the given box first. OnOK copies
// both texts back and lets Accept decide, so GetBox hands out whatever box the model holds by
// then.
VwViewBBoxDlg::VwViewBBoxDlg(const VMath::AxisAlignedBox& box, wxWindow* parent)
    : VwDialog(IDD, parent), m_model(box)
{
    m_minimum = new wxTextCtrl(this, IDC_MINIMUM, wxString(m_model.minimumText), wxDefaultPosition, wxSize(260, -1));
    m_size = new wxTextCtrl(this, IDC_SIZE, wxString(m_model.sizeText), wxDefaultPosition, wxSize(260, -1));
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 8));
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("Min")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_minimum, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("Size")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_size, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(fields, 0, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    // OnOK does not skip the event, so wx's own OK handling does not run and EndModal below is
    // what closes the dialog.
    Bind(wxEVT_BUTTON, &VwViewBBoxDlg::OnOK, this, wxID_OK);
}

void VwViewBBoxDlg::OnOK(wxCommandEvent&)
{
    m_model.minimumText = m_minimum->GetValue().ToStdWstring();
    m_model.sizeText = m_size->GetValue().ToStdWstring();
    std::wstring message;
    switch (m_model.Accept(message)) {
    case VwViewBBoxModel::Accepted:
        EndModal(wxID_OK);
        break;
    case VwViewBBoxModel::Unreadable:
        Ostrel::VmMessageBox(message);
        break;
    // This handler shows nothing here; the dialog stays open with the typed texts.
    case VwViewBBoxModel::TooSmall:
        break;
    }
}
