// The new-project dialog.
#include "ui/dialogs/VwNewFileDlg.h"

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "core/platform/VmMessageHook.h"
#include "ui/dialogs/VwImageCtrl.h"
#include "ui/platform/VwUiServices.h"

#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

namespace {

// Proposes a name and folder in the constructor, fills the list of project types when the dialog
// is about to show, and creates the project on OK. A type whose picture cannot be loaded is left
// out, so entries, images and list items share one index. Selection and focus events both end in
// Choose, which keeps a pointer into the entries. OK builds a fresh model from the typed texts and
// closes the dialog only when that model accepts them.
const int kPicture = 128;

}  // namespace

VwNewFileDlg::VwNewFileDlg(wxWindow* parent)
    : VwDialog(IDD, parent), m_images(new wxImageList(kPicture, kPicture, true, 4))
{
    // Serves only to supply the two proposed texts; OnOK makes its own model from whatever the
    // fields hold by then.
    VwNewFileModel proposal(wxStandardPaths::Get().GetDocumentsDir().ToStdWstring());
    m_name = proposal.name;
    m_location = proposal.location;

    m_banner = new VwImageCtrl(this, IDC_BANNER, wxSize(560, 60));
    m_types = new wxListCtrl(this, IDC_TYPES, wxDefaultPosition, wxSize(560, 200),
                             wxLC_ICON | wxLC_SINGLE_SEL | wxLC_AUTOARRANGE | wxBORDER_SUNKEN);
    m_description = new wxTextCtrl(this, IDC_DESCRIPTION, wxString(), wxDefaultPosition, wxSize(-1, 48),
                                   wxTE_MULTILINE | wxTE_READONLY);
    m_nameCtrl = new wxTextCtrl(this, IDC_NAME, m_name);
    m_locationCtrl = new wxTextCtrl(this, IDC_LOCATION, m_location);

    auto* fields = new wxFlexGridSizer(3, wxSize(8, 8));
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, IDC_NAME_LABEL, wxString()), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_nameCtrl, 1, wxEXPAND);
    fields->AddSpacer(0);
    fields->Add(new wxStaticText(this, IDC_LOCATION_LABEL, wxString()), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_locationCtrl, 1, wxEXPAND);
    fields->Add(new wxButton(this, IDC_BROWSE, wxS("..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_banner, 0, wxBOTTOM, 8);
    top->Add(m_types, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(m_description, 0, wxEXPAND | wxALL, 8);
    top->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(MakeButtons(), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    // Both events are bound because the focus can move to an item without selecting it; handling
    // the same item twice just sets the same choice again.
    m_types->Bind(wxEVT_LIST_ITEM_SELECTED, &VwNewFileDlg::OnItemChanged, this);
    m_types->Bind(wxEVT_LIST_ITEM_FOCUSED, &VwNewFileDlg::OnItemChanged, this);
    Bind(wxEVT_BUTTON, &VwNewFileDlg::OnBrowse, this, IDC_BROWSE);
    Bind(wxEVT_BUTTON, &VwNewFileDlg::OnOK, this, wxID_OK);
}

VwNewFileDlg::~VwNewFileDlg()
{
    // The list reports its items' focus while wx destroys it, after the entries are gone.
    m_types->Unbind(wxEVT_LIST_ITEM_SELECTED, &VwNewFileDlg::OnItemChanged, this);
    m_types->Unbind(wxEVT_LIST_ITEM_FOCUSED, &VwNewFileDlg::OnItemChanged, this);
    delete m_images;
}

bool VwNewFileDlg::OnInitDialog()
{
    VwDialog::OnInitDialog();
    setDialogTitle("NewProject");
    setControlTitle(IDC_NAME_LABEL, "Name");
    setControlTitle(IDC_LOCATION_LABEL, "Location");

    // SetImageList leaves ownership with the dialog, unlike AssignImageList, which is why the
    // destructor deletes the images.
    m_types->SetImageList(m_images, wxIMAGE_LIST_NORMAL);
    for (VwProjectTypeEntry& entry : VwNewFileModel::ReadList(VwNewFileModel::ListFile())) {
        const wxImage picture = VwLoadPicture(wxString(entry.picture), kPicture);
        // Skipping before either container grows keeps them in step: if the second of three
        // pictures fails, the third type becomes entry 1 with image 1.
        if (!picture.IsOk())
            continue;
        m_entries.push_back(entry);
        m_images->Add(wxBitmap(picture));
    }
    // Items refer to entries by index; the vector does not grow after this.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // The last argument is the image index, equal to the entry index because the two were
        // added in pairs.
        const long item = m_types->InsertItem(long(i), wxString(m_entries[i].name), int(i));
        m_types->SetItemData(item, long(i));
    }
    if (!m_entries.empty()) {
        // Choose is also called directly, so the first entry is chosen whether or not setting the
        // state raises an event. With no entries m_chosen stays null, and OnOK passes that on to
        // Accept as false.
        m_types->SetItemState(0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                              wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
        Choose(0);
    }
    // For other product ids the banner control keeps its space but stays blank.
    if (Ostrel::TSingleton<Ostrel::VmConfigOption>::Instance().getProductId() == 1)
        m_banner->SetImage(VwLoadBitmap(IDB_BANNER));
    Layout();
    return true;
}

// Goes from list item to entry through the item data and checks both indexes, so an event with
// item -1 leaves the previous choice and its description in place. The stored pointer stays valid
// only while m_entries is not resized.
void VwNewFileDlg::Choose(long item)
{
    if (item < 0 || item >= m_types->GetItemCount())
        return;
    const long index = long(m_types->GetItemData(item));
    if (index < 0 || index >= long(m_entries.size()))
        return;
    m_chosen = &m_entries[size_t(index)];
    m_description->ChangeValue(wxString(m_chosen->description));
}

void VwNewFileDlg::OnItemChanged(wxListEvent& event)
{
    Choose(event.GetIndex());
    // Skipping lets other handlers and wx's own processing see the event too.
    event.Skip();
}

void VwNewFileDlg::OnBrowse(wxCommandEvent&)
{
    // The typed folder is passed in, and the same variable brings back the chosen one; the field
    // changes only when the chooser reports success.
    wxString folder = m_locationCtrl->GetValue();
    if (VwChooseFolder(VwLocalText("SelectProjectPath"), folder))
        m_locationCtrl->ChangeValue(folder);
}

// A refusal shows the model's message and returns without EndModal, so the dialog stays open with
// the texts as typed. The members are written only after acceptance; until then the getters return
// the constructor's proposal.
void VwNewFileDlg::OnOK(wxCommandEvent&)
{
    VwNewFileModel model(m_locationCtrl->GetValue().ToStdWstring());
    model.name = m_nameCtrl->GetValue().ToStdWstring();
    std::wstring message;
    if (!model.Accept(m_chosen != nullptr, message)) {
        Ostrel::VmMessageBox(message);
        return;
    }
    // Name and folder are taken from the model rather than from the controls, so callers get them
    // in the form Accept left them.
    m_name = wxString(model.name);
    m_location = wxString(model.location);
    m_locationCtrl->ChangeValue(m_location);
    EndModal(wxID_OK);
}
