// The view-box dialog: the scene's box as its minimum corner and its size.
#pragma once

#include "ui/dialogs/VwDialog.h"
#include "ui/model/VwViewBBoxModel.h"

class wxTextCtrl;

class VwViewBBoxDlg : public VwDialog {
public:
    enum { IDD = 326, IDC_MINIMUM = 1033, IDC_SIZE = 1034 };

    explicit VwViewBBoxDlg(const VMath::AxisAlignedBox& box, wxWindow* parent = nullptr);
    const VMath::AxisAlignedBox& GetBox() const { return m_model.Box(); }

private:
    void OnOK(wxCommandEvent& event);

    VwViewBBoxModel m_model;
    wxTextCtrl* m_minimum;
    wxTextCtrl* m_size;
};
