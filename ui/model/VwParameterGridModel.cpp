// Rows of the parameter grid and the conversion of edited texts.
#include "ui/model/VwParameterGridModel.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "ui/model/VwNumberText.h"

#include <memory>
#include <typeinfo>

using namespace Ostrel;

// Numbers the visible parameters of one manager and converts their values to and from text.
// Initialize fills m_table for lookups and m_rows for display; KindOf chooses the conversion, Text
// writes a value and Convert reads one. Check and Apply share Convert, so both judge a text by the
// same rules. The table keeps plain pointers to the manager's items, so Initialize must run again
// once items are removed.
void VwParameterGridModel::Initialize(VrParameterManager* manager)
{
    m_counter = 0;
    m_table.clear();
    m_rows.clear();
    m_manager = manager;
    if (!manager)
        return;
    for (auto it = manager->beginParameter(); it != manager->endParameter(); ++it) {
        VrParameterItem* item = it->second.get();
        if (!item->GetParamDef().IsVisible())
            continue;
        // The number is taken before the kind is known, so rows can have gaps: visible items of
        // kinds Int, None and Double get 1, 2 and 3, and only rows 1 and 3 are listed.
        const uint32_t number = ++m_counter;
        m_table[number] = item;
        const VwGridRowKind kind = KindOf(*item);
        if (kind != VwGridRowKind::None)
            m_rows.push_back({number, item, kind});
    }
}

VrParameterItem* VwParameterGridModel::FindParameterItem(unsigned long row) const
{
    const auto it = m_table.find(static_cast<uint32_t>(row));
    // The cast can drop high bits where unsigned long has 64: 4294967297 becomes 1 and finds row
    // 1. Comparing the key with the full number rejects that.
    return it == m_table.end() || it->first != row ? nullptr : it->second;
}

VwGridRowKind VwParameterGridModel::KindOf(const VrParameterItem& item)
{
    const VrValue* value = item.GetValue();
    if (!value)
        return VwGridRowKind::None;
    switch (value->GetType()) {
    case VrValue::VT_INT:
        return VwGridRowKind::Int;
    case VrValue::VT_BOOL:
        return VwGridRowKind::Bool;
    case VrValue::VT_DOUBLE:
        return VwGridRowKind::Double;
    case VrValue::VT_STRING:
        // Only the exact class counts as text. Convert builds a plain VrStringValue, which would
        // not match another class that reports VT_STRING.
        return typeid(*value) == typeid(VrStringValue) ? VwGridRowKind::Text : VwGridRowKind::None;
    case VrValue::VT_VECTOR3:
        return VwGridRowKind::Vector3;
    case VrValue::VT_QUATERNION:
        return VwGridRowKind::Quaternion;
    default:
        return VwGridRowKind::None;
    }
}

// The grid compares this text with what a row shows, so it must be the same for equal values.
std::wstring VwParameterGridModel::Text(const VrParameterItem& item)
{
    switch (KindOf(item)) {
    case VwGridRowKind::Int:
        return std::to_wstring(GetItemValue<int>(&item));
    case VwGridRowKind::Bool:
        return GetItemValue<bool>(&item) ? L"1" : L"0";
    case VwGridRowKind::Double:
        return VwFormatReal(GetItemValue<double>(&item));
    case VwGridRowKind::Text:
        return GetItemValue<std::wstring>(&item);
    case VwGridRowKind::Vector3: {
        const VMath::Vector3& v = GetItemValue<VMath::Vector3>(&item);
        const double c[] = {v.x, v.y, v.z};
        return VwFormatReals(c, 3);
    }
    case VwGridRowKind::Quaternion: {
        const VMath::Quaternion& q = GetItemValue<VMath::Quaternion>(&item);
        // Shown with w last, the order in which Convert reads the components back.
        const double c[] = {q.x, q.y, q.z, q.w};
        return VwFormatReals(c, 4);
    }
    case VwGridRowKind::None:
        break;
    }
    return std::wstring();
}

// Returns a new value that the caller must delete, or null with the reason in message. For kind
// None it returns null and leaves message alone.
VrValue* VwParameterGridModel::Convert(const VrParameterItem& item, const std::wstring& text,
                                       std::wstring& message) const
{
    switch (KindOf(item)) {
    case VwGridRowKind::Int: {
        int32_t v = 0;
        if (VwParseInt32(text, v))
            return new VrIntValue(v);
        message = L"Enter a whole number from -2147483648 to 2147483647.";
        return nullptr;
    }
    case VwGridRowKind::Bool: {
        // Blanks around the digit are allowed; words such as "true" are not, since Text writes a
        // flag as 1 or 0.
        const std::wstring t = VwTrim(text);
        if (t == L"1" || t == L"0")
            return new VrBoolValue(t == L"1");
        message = L"Choose true or false.";
        return nullptr;
    }
    case VwGridRowKind::Double: {
        double v = 0.0;
        if (VwParseReal(text, v))
            return new VrDoubleValue(v);
        message = L"Enter a finite number, such as 12.5 or -3e-4.";
        return nullptr;
    }
    case VwGridRowKind::Text:
        // The text is taken as typed, with its blanks, and may be empty.
        return new VrStringValue(text);
    case VwGridRowKind::Vector3: {
        // Components the text leaves out keep their current values.
        const VMath::Vector3& now = GetItemValue<VMath::Vector3>(&item);
        // VwParseReals overwrites only the leading entries: "5" typed over 1 2 3 gives 5 2 3. On
        // failure this array is dropped, so a partial read does no harm.
        double c[] = {now.x, now.y, now.z};
        if (VwParseReals(text, c, 3) > 0)
            return new VrVector3Value(VMath::Vector3(c[0], c[1], c[2]));
        message = L"Enter up to three finite numbers x y z separated by blanks.";
        return nullptr;
    }
    case VwGridRowKind::Quaternion: {
        // Components the text leaves out come from the identity.
        double c[] = {0.0, 0.0, 0.0, 1.0};
        // The constructor takes w first, hence c[3] in front. The text "0 0 1" gives x 0, y 0, z 1
        // and keeps w at 1.
        if (VwParseReals(text, c, 4) > 0)
            return new VrQuaternionValue(VMath::Quaternion(c[3], c[0], c[1], c[2]));
        message = L"Enter up to four finite numbers x y z w separated by blanks.";
        return nullptr;
    }
    case VwGridRowKind::None:
        break;
    }
    return nullptr;
}

bool VwParameterGridModel::Check(uint32_t row, const std::wstring& text, std::wstring& message) const
{
    // Without a manager or a matching item there is nothing to check against, so the text passes;
    // Apply returns false in the same case and writes nothing.
    const VrParameterItem* item = m_manager ? FindParameterItem(row) : nullptr;
    if (!item)
        return true;
    // Converted only as a trial and deleted on return; the parameter is not touched.
    std::unique_ptr<VrValue> value(Convert(*item, text, message));
    // Kind None also gives null, but with no message to show, so it is not counted as a refusal.
    return value || KindOf(*item) == VwGridRowKind::None;
}

bool VwParameterGridModel::Apply(uint32_t row, const std::wstring& text, std::wstring& message)
{
    if (!m_manager)
        return false;
    VrParameterItem* item = FindParameterItem(row);
    if (!item)
        return false;
    // Converted anew rather than kept from Check, so Apply is also sound when called on its own; a
    // refused text returns before SetValue.
    std::unique_ptr<VrValue> value(Convert(*item, text, message));
    if (!value)
        return false;
    item->SetValue(*value);
    return true;
}
