// The parameter-manager dialog: the parameters of a manager, the definition of the selected one in a
// grid, and adding parameters. Edits go to copies; OK applies them, Cancel drops them.
#pragma once

#include "ui/dialogs/VwDialog.h"
#include "ui/model/VwParameterManageModel.h"

#include <wx/propgrid/props.h>

#include <memory>

class VwDockingPaneUpdater;
class wxListBox;
class wxPropertyGridManager;
class wxPropertyGridEvent;

class VwParameterManageDlg : public VwDialog {
public:
    enum { IDD = 322, IDC_PARAMETERS = 1017, IDC_ADD = 1018, IDC_PLACEHOLDER = 1020, IDC_GRID = 2 };

    VwParameterManageDlg(Ostrel::VrParameterManager* manager, VwDockingPaneUpdater* updater,
                         wxWindow* parent = nullptr);

    const VwParameterManageModel& GetModel() const { return m_model; }
    wxPropertyGridManager* GetGrid() const { return m_grid; }

protected:
    bool OnInitDialog() override;

private:
    void ShowDefinition();
    void OnSelect(wxCommandEvent& event);
    void OnRowChanged(wxPropertyGridEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    VwDockingPaneUpdater* m_updater;
    VwParameterManageModel m_model;
    wxListBox* m_list;
    wxPropertyGridManager* m_grid;
};

// A text row with a button; its value is not edited in place and its button does nothing.
class VwPropertyGridButtonProperty : public wxStringProperty {
public:
    VwPropertyGridButtonProperty(wxDialog* dialog, const wxString& label, const wxString& value);
    const wxPGEditor* DoGetEditorClass() const override;
    wxDialog* GetDialog() const { return m_dialog; }

private:
    wxDialog* m_dialog;
};

// The parameter-type chooser: a type, an id and a name.
class VwChooseParameterType : public VwDialog {
public:
    enum { IDD = 323, IDC_TYPES = 1024, IDC_NAME = 1003, IDC_ID = 1004 };

    explicit VwChooseParameterType(wxWindow* parent = nullptr);
    int GetChosenType() const { return m_type; }
    const std::wstring& GetParameterName() const { return m_name; }
    const std::wstring& GetId() const { return m_id; }

private:
    void OnOK(wxCommandEvent& event);

    class wxChoice* m_types;
    class wxTextCtrl* m_nameCtrl;
    class wxTextCtrl* m_idCtrl;
    int m_type = 2;
    std::wstring m_name;
    std::wstring m_id;
};

class VwNewNameDlg : public VwDialog {
public:
    enum { IDD = 324, IDC_NAME = 1003 };

    explicit VwNewNameDlg(const wxString& name = wxS("New"), wxWindow* parent = nullptr);
    const wxString& GetEnteredName() const { return m_name; }

private:
    void OnOK(wxCommandEvent& event);

    class wxTextCtrl* m_nameCtrl;
    wxString m_name;
};

class VwDebugModeDlg : public VwDialog {
public:
    enum { IDD = 316, IDC_MODES = 1010 };

    explicit VwDebugModeDlg(wxWindow* parent = nullptr);
};
