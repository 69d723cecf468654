// The parameter-manager dialog and its small companions.
#include "ui/dialogs/VwParameterManageDlg.h"

#include "core/platform/VmMessageHook.h"
#include "ui/platform/VwUiServices.h"
#include "ui/model/VwNumberText.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/propgrid/manager.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Lists a manager's parameters beside a property grid with the definition of the selected one,
// both fed from a model that holds the edits. Selecting a line rebuilds the grid, and a changed
// row returns to the model under the number kept in the row's client data. OK commits any open
// cell editor before the model is applied, and Cancel never reaches that step. The companion
// dialogs for choosing a type and entering a name store their results in members, which the caller
// reads once ShowModal has returned OK.
VwParameterManageDlg::VwParameterManageDlg(Ostrel::VrParameterManager* manager, VwDockingPaneUpdater* updater,
                                           wxWindow* parent)
    : VwDialog(IDD, parent), m_updater(updater), m_model(manager)
{
    m_list = new wxListBox(this, IDC_PARAMETERS, wxDefaultPosition, wxSize(200, 260));
    m_grid = new wxPropertyGridManager(this, IDC_GRID, wxDefaultPosition, wxSize(340, 260),
                                       wxPG_SPLITTER_AUTO_CENTER | wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    m_grid->AddPage();
    m_grid->ShowHeader(true);
    m_grid->SetColumnTitle(0, wxS("Property"));
    m_grid->SetColumnTitle(1, wxS("Value"));
    // After a failed validation the grid stays in the property being edited instead of moving on
    // with a bad value.
    m_grid->GetGrid()->SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 0, wxEXPAND | wxRIGHT, 8);
    row->Add(m_grid, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, IDC_ADD, wxS("+")), 0, wxALIGN_CENTER_VERTICAL);
    buttons->AddStretchSpacer();
    buttons->Add(MakeButtons());
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    m_list->Bind(wxEVT_LISTBOX, &VwParameterManageDlg::OnSelect, this);
    m_grid->Bind(wxEVT_PG_CHANGED, &VwParameterManageDlg::OnRowChanged, this);
    Bind(wxEVT_BUTTON, &VwParameterManageDlg::OnAdd, this, IDC_ADD);
    Bind(wxEVT_BUTTON, &VwParameterManageDlg::OnOK, this, wxID_OK);
}

// Lines are appended in the model's order, so a list index is also a model index; OnSelect depends
// on that. Setting the selection from code raises no listbox event, hence the direct call to
// ShowDefinition. A negative Selected() means that no line is selected.
bool VwParameterManageDlg::OnInitDialog()
{
    VwDialog::OnInitDialog();
    for (const VwParameterManageModel::Line& line : m_model.Lines())
        m_list->Append(wxString(line.def.GetCaption()));
    if (m_model.Selected() >= 0)
        m_list->SetSelection(m_model.Selected());
    ShowDefinition();
    return true;
}

// Rebuilds the page from nothing on each call, so property pointers from an earlier call must not
// be kept.
void VwParameterManageDlg::ShowDefinition()
{
    m_grid->ClearPage(0);
    for (const VwDefinitionRow& def : m_model.DefinitionRows()) {
        // Flag rows become booleans that are true only for the text "1", so "0" and an empty text
        // both show as false. Button rows get the read-only text with a button, and the rest,
        // Disabled ones included, are plain text.
        wxPGProperty* property;
        if (def.editing == VwDefinitionRow::Flag)
            property = new wxBoolProperty(def.name, def.name, def.value == L"1");
        else if (def.editing == VwDefinitionRow::Button)
            property = new VwPropertyGridButtonProperty(this, def.name, wxString(def.value));
        else
            property = new wxStringProperty(def.name, def.name, wxString(def.value));
        property->SetHelpString(def.description);
        // Stores the row's number itself in the pointer, not an address; OnRowChanged casts it
        // back the same way, and nothing has to be freed.
        property->SetClientData(reinterpret_cast<void*>(intptr_t(def.data)));
        m_grid->Append(property);
        if (def.editing == VwDefinitionRow::Disabled)
            property->Enable(false);
    }
}

// The model has to switch first, because ShowDefinition reads the rows of whichever line the model
// has selected.
void VwParameterManageDlg::OnSelect(wxCommandEvent& event)
{
    m_model.Select(event.GetSelection());
    ShowDefinition();
}

// The grid sends this event after it has accepted the edit, so GetValue is already the new value.
// It is turned into text because the model takes text for all kinds of row, booleans included.
void VwParameterManageDlg::OnRowChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (!row)
        return;
    const std::wstring text = VwVariantText(row->GetValue());
    m_model.ChangeRow(int(reinterpret_cast<intptr_t>(row->GetClientData())), text);
}

// Leaves the list and grid untouched if the chooser is cancelled or the model refuses the
// parameter. After a successful Add the new line goes to the end of the list, so the model must
// also add at its end for the indexes to keep matching; the selection is then taken from the
// model.
void VwParameterManageDlg::OnAdd(wxCommandEvent&)
{
    VwChooseParameterType chooser(this);
    if (chooser.ShowModal() != wxID_OK)
        return;
    std::wstring message;
    if (!m_model.Add(chooser.GetChosenType(), chooser.GetId(), chooser.GetParameterName(), message)) {
        Ostrel::VmMessageBox(message);
        return;
    }
    m_list->Append(wxString(chooser.GetParameterName()));
    m_list->SetSelection(m_model.Selected());
    ShowDefinition();
}

void VwParameterManageDlg::OnOK(wxCommandEvent&)
{
    // An open cell editor may hold text the grid has not taken over yet. Committing raises the
    // change event, which brings that text into the model through OnRowChanged; after Apply it
    // would come too late.
    m_grid->GetGrid()->CommitChangesFromEditor();
    m_model.Apply();
    EndModal(wxID_OK);
}

VwPropertyGridButtonProperty::VwPropertyGridButtonProperty(wxDialog* dialog, const wxString& label,
                                                           const wxString& value)
    : wxStringProperty(label, label, value), m_dialog(dialog)
{
    // Read-only rather than disabled: the text editor and its button still appear, but the value
    // cannot be typed over.
    ChangeFlag(wxPG_PROP_READONLY, true);
}

const wxPGEditor* VwPropertyGridButtonProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

VwChooseParameterType::VwChooseParameterType(wxWindow* parent) : VwDialog(IDD, parent)
{
    m_types = new wxChoice(this, IDC_TYPES);
    // Each line carries its type number as client data, so the order of the table need not follow
    // the numbers.
    for (const VwParameterTypeEntry& entry : kVwParameterTypes)
        m_types->Append(entry.name, reinterpret_cast<void*>(intptr_t(entry.type)));
    // Selecting from code raises no choice event, so m_type keeps its initial 2 until the user
    // picks a line. The first entry of kVwParameterTypes therefore has to be type 2, or the type
    // shown and the type returned would differ.
    m_types->SetSelection(0);
    m_nameCtrl = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, wxSize(220, -1));
    m_idCtrl = new wxTextCtrl(this, IDC_ID, wxString(), wxDefaultPosition, wxSize(220, -1));
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 8));
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("Type")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_types, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("Id")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_idCtrl, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, wxS("Name")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_nameCtrl, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(fields, 0, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    m_types->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        m_type = int(reinterpret_cast<intptr_t>(m_types->GetClientData(event.GetSelection())));
    });
    Bind(wxEVT_BUTTON, &VwChooseParameterType::OnOK, this, wxID_OK);
}

// Checks local copies and stores them only once they are accepted, so after a refusal the getters
// still return the earlier values and the dialog stays open for correction.
void VwChooseParameterType::OnOK(wxCommandEvent&)
{
    std::wstring id = m_idCtrl->GetValue().ToStdWstring();
    std::wstring name = m_nameCtrl->GetValue().ToStdWstring();
    std::wstring message;
    if (!VwAcceptParameterNames(id, name, message)) {
        Ostrel::VmMessageBox(message);
        return;
    }
    m_id = id;
    m_name = name;
    EndModal(wxID_OK);
}

// m_name starts as the proposed name, so GetEnteredName returns the proposal unless OK has stored
// another.
VwNewNameDlg::VwNewNameDlg(const wxString& name, wxWindow* parent) : VwDialog(IDD, parent), m_name(name)
{
    m_nameCtrl = new wxTextCtrl(this, IDC_NAME, name, wxDefaultPosition, wxSize(240, -1));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_nameCtrl, 0, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &VwNewNameDlg::OnOK, this, wxID_OK);
}

void VwNewNameDlg::OnOK(wxCommandEvent&)
{
    const std::wstring name = VwTrim(m_nameCtrl->GetValue().ToStdWstring());
    // A name of blanks only trims to nothing; the click is then ignored without a message and the
    // dialog stays open.
    if (name.empty())
        return;
    m_name = wxString(name);
    EndModal(wxID_OK);
}

// Shows a single ticked line. No OK handler is bound here, so wx's default one closes the dialog,
// and the launcher reports only which button was used, not the state of the tick.
VwDebugModeDlg::VwDebugModeDlg(wxWindow* parent) : VwDialog(IDD, parent)
{
    auto* modes = new wxCheckListBox(this, IDC_MODES, wxDefaultPosition, wxSize(220, 120));
    modes->Append(wxS("Name"));
    modes->Check(0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(modes, 1, wxEXPAND | wxALL, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}
