// The project search-path dialog: adds and removes folders on a copy of the document's paths; OK
// writes the path list file and then hands the paths to the document.
#pragma once

#include "ui/dialogs/VwDialog.h"
#include "ui/model/VwProjectPathModel.h"

class wxListBox;

class VwProjectPathDlg : public VwDialog {
public:
    enum { IDD = 325, IDC_PATHS = 1029, IDC_ADD = 1018, IDC_REMOVE = 1019 };

    VwProjectPathDlg(Ostrel::VmPathParser* paths, wxWindow* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    void Fill();
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    Ostrel::VmPathParser* m_paths;
    VwProjectPathModel m_model;
    wxListBox* m_list;
};
