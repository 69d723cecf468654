// The project search-path dialog.
#include "ui/dialogs/VwProjectPathDlg.h"

#include "core/platform/VmMessageHook.h"
#include "ui/platform/VwUiServices.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

// Edits a model built from the caller's paths and gives the result back through the same pointer
// when OK is accepted. That pointer must not be null, as it is dereferenced here, and must outlive
// the dialog. After an addition or removal the list is refilled from the model.
VwProjectPathDlg::VwProjectPathDlg(Ostrel::VmPathParser* paths, wxWindow* parent)
    : VwDialog(IDD, parent), m_paths(paths), m_model(*paths)
{
    m_list = new wxListBox(this, IDC_PATHS, wxDefaultPosition, wxSize(420, 220));
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(new wxButton(this, IDC_ADD, wxS("+")), 0, wxBOTTOM, 8);
    side->Add(new wxButton(this, IDC_REMOVE, wxS("-")));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 1, wxEXPAND | wxRIGHT, 8);
    row->Add(side);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 1, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, &VwProjectPathDlg::OnAdd, this, IDC_ADD);
    Bind(wxEVT_BUTTON, &VwProjectPathDlg::OnRemove, this, IDC_REMOVE);
    Bind(wxEVT_BUTTON, &VwProjectPathDlg::OnOK, this, wxID_OK);
}

bool VwProjectPathDlg::OnInitDialog()
{
    VwDialog::OnInitDialog();
    Fill();
    return true;
}

// Line n of the list is path n of the model; OnRemove uses the selected line directly as the
// model's index.
void VwProjectPathDlg::Fill()
{
    m_list->Clear();
    for (const std::wstring& path : m_model.Paths())
        m_list->Append(wxString(path));
}

void VwProjectPathDlg::OnAdd(wxCommandEvent&)
{
    wxString folder;
    if (!VwChooseFolder(wxString::FromUTF8("请选择目录"), folder))
        return;
    m_model.Add(folder.ToStdWstring());
    // Refilling instead of appending shows what the model really holds after the call, whatever it
    // did with the folder.
    Fill();
}

void VwProjectPathDlg::OnRemove(wxCommandEvent&)
{
    const int line = m_list->GetSelection();
    if (line == wxNOT_FOUND)
        return;
    m_model.Remove(size_t(line));
    Fill();
}

// If Accept fails, its message is shown and the dialog stays open with the edited list, so the
// user can retry or cancel.
void VwProjectPathDlg::OnOK(wxCommandEvent&)
{
    std::wstring message;
    if (!m_model.Accept(*m_paths, message)) {
        Ostrel::VmMessageBox(message);
        return;
    }
    EndModal(wxID_OK);
}
