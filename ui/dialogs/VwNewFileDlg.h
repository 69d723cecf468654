// The new-project dialog: the project types of the template list with their pictures, the proposed
// name and folder; OK creates the project's folder and makes it the current folder.
#pragma once

#include "ui/dialogs/VwDialog.h"
#include "ui/model/VwNewFileModel.h"

#include <vector>

class VwImageCtrl;
class wxImageList;
class wxListCtrl;
class wxListEvent;
class wxTextCtrl;

class VwNewFileDlg : public VwDialog {
public:
    enum { IDD = 313, IDC_LOCATION = 1001, IDC_DESCRIPTION = 1002, IDC_NAME = 1003, IDC_BANNER = 1004,
           IDC_TYPES = 1006, IDC_BROWSE = 1008, IDC_NAME_LABEL = 1031, IDC_LOCATION_LABEL = 1032,
           IDB_BANNER = 319 };

    explicit VwNewFileDlg(wxWindow* parent = nullptr);
    ~VwNewFileDlg() override;

    // After OK: the name, the new project's folder (ending with a separator) and the chosen type.
    const wxString& GetProjectName() const { return m_name; }
    const wxString& GetLocation() const { return m_location; }
    const VwProjectTypeEntry* GetChosenEntry() const { return m_chosen; }
    const std::vector<VwProjectTypeEntry>& GetEntries() const { return m_entries; }

protected:
    bool OnInitDialog() override;

private:
    void OnItemChanged(wxListEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void Choose(long item);

    VwImageCtrl* m_banner;
    wxListCtrl* m_types;
    wxImageList* m_images;
    wxTextCtrl* m_description;
    wxTextCtrl* m_nameCtrl;
    wxTextCtrl* m_locationCtrl;
    wxString m_name;
    wxString m_location;
    std::vector<VwProjectTypeEntry> m_entries;
    const VwProjectTypeEntry* m_chosen = nullptr;
};
