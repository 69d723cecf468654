// The parameter grid over wxPropertyGrid.
#include "ui/grid/VwParameterGridCtrl.h"

#include "core/platform/VmMessageHook.h"
#include "ui/platform/VwUiServices.h"

#include <wx/propgrid/props.h>

#include <cstdint>

using namespace Ostrel;

namespace {

// A text row whose edits are checked by the grid's model before they are taken.
class VwGridTextProperty : public wxStringProperty {
public:
    // The model is held by reference, so a check sees the manager given to the latest Initialize.
    VwGridTextProperty(const wxString& label, const wxString& name, const wxString& value,
                       const VwParameterGridModel& model)
        : wxStringProperty(label, name, value), m_model(model)
    {
    }

    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override
    {
        std::wstring message;
        // The number is read at check time because CreateProperty stores it only after the row is
        // constructed.
        if (m_model.Check(uint32_t(VwParameterGridCtrl::RowNumber(this)), value.GetString().ToStdWstring(),
                          message))
            return true;
        info.SetFailureMessage(wxString(message));
        return false;
    }

private:
    const VwParameterGridModel& m_model;
};

}  // namespace

VwParameterGridCtrl::VwParameterGridCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wxPropertyGrid(parent, id, pos, size, style)
{
    // A refused edit keeps the user in the row and marks its cell; the message reaches
    // DoShowPropertyError.
    SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    Bind(wxEVT_PG_CHANGED, &VwParameterGridCtrl::OnPropertyChanged, this);
}

unsigned long VwParameterGridCtrl::RowNumber(const wxPGProperty* row)
{
    // The client data is the number itself, not a pointer to anything. The model counts from 1, so
    // a row without client data reads as 0 and matches no parameter.
    return row ? static_cast<unsigned long>(reinterpret_cast<uintptr_t>(row->GetClientData())) : 0;
}

void VwParameterGridCtrl::Initialize(VrParameterManager* manager)
{
    m_model.Initialize(manager);
    // The old rows go even for a null manager, which leaves the grid empty.
    Clear();
    if (!manager)
        return;
    Freeze();
    for (const VwGridRow& row : m_model.GetRows()) {
        if (wxPGProperty* property = CreateProperty(row)) {
            Append(property);
            if (row.item->GetParamDef().IsReadOnly())
                property->Enable(false);
        }
    }
    Thaw();
    Refresh();
    Update();
}

wxPGProperty* VwParameterGridCtrl::CreateProperty(const VwGridRow& row)
{
    const VrParamDef& def = row.item->GetParamDef();
    // wxPropertyGrid finds rows by name, so the name comes from the unique number; two parameters
    // may share a caption.
    const wxString name = wxString::Format(wxS("row%u"), unsigned(row.number));
    wxPGProperty* property;
    if (row.kind == VwGridRowKind::Bool)
        property = new wxBoolProperty(wxString(def.GetCaption()), name, VwParameterGridModel::Text(*row.item) == L"1");
    else
        property = new VwGridTextProperty(wxString(def.GetCaption()), name,
                                          wxString(VwParameterGridModel::Text(*row.item)), m_model);
    property->SetHelpString(wxString(def.GetDescription()));
    // Every later step, from the check to the refresh, finds the parameter through this number.
    property->SetClientData(reinterpret_cast<void*>(uintptr_t(row.number)));
    return property;
}

void VwParameterGridCtrl::UpdateProperties()
{
    Freeze();
    // Rows are appended at the top level, so the root's children are all of them.
    for (unsigned i = 0; i < GetRoot()->GetChildCount(); ++i)
        updateProperty(GetRoot()->Item(i));
    Thaw();
}

void VwParameterGridCtrl::updateProperty(wxPGProperty* row)
{
    const VrParameterItem* item = FindParameterItem(RowNumber(row));
    if (!item)
        return;
    const VwGridRowKind kind = VwParameterGridModel::KindOf(*item);
    // The editor type was fixed when the row was created, while the item's value may have changed
    // type since. A row that no longer fits is left alone until the next Initialize.
    const bool flagRow = dynamic_cast<wxBoolProperty*>(row) != nullptr;
    if (kind == VwGridRowKind::None || flagRow != (kind == VwGridRowKind::Bool))
        return;
    // Setting a value redraws its row: rows that show their item's value already are left alone.
    const std::wstring text = VwParameterGridModel::Text(*item);
    const wxVariant shown = row->GetValue();
    if (flagRow) {
        // An unspecified row value has another variant type, so the type is tested before the
        // content is read.
        if (shown.GetType() != wxS("bool") || shown.GetBool() != (text == L"1"))
            row->SetValue(wxVariant(text == L"1"));
    } else if (shown.GetType() != wxS("string") || shown.GetString() != wxString(text)) {
        row->SetValue(wxVariant(wxString(text)));
    }
}

void VwParameterGridCtrl::OnPropertyChanged(wxPropertyGridEvent& event)
{
    if (!GetParameterManager())
        return;
    wxPGProperty* row = event.GetProperty();
    const unsigned long number = RowNumber(row);
    if (!FindParameterItem(number))
        return;
    const std::wstring text = VwVariantText(row->GetValue());
    std::wstring message;
    // The result is not needed: if the text is refused the parameter keeps its value, and the
    // refresh below puts that value back in the row.
    m_model.Apply(uint32_t(number), text, message);
    // The owner may re-initialise the grid here: wx defers deleting rows until this event ends.
    if (wxWindow* parent = GetParent()) {
        // This handler does not skip the event, so it would not travel on to the parent by itself.
        // The parent gets a copy, which leaves the original's state alone.
        wxPropertyGridEvent notice(event);
        parent->GetEventHandler()->ProcessEvent(notice);
    }
    // All rows are refreshed, as one change may alter other parameters and a text may be shown in
    // another form than typed. The row pointer above is not used again, since the parent may have
    // rebuilt the grid.
    UpdateProperties();
}

void VwParameterGridCtrl::DoShowPropertyError(wxPGProperty*, const wxString& message)
{
    VmMessageBox(message.ToStdWstring());
}
