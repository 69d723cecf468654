// A named parameter and its change propagation.
#include "core/param/VrParameterItem.h"

namespace Ostrel {

// Owns one value and passes its changes on: SetValue stores a differing payload and then notifies,
// and OnChanged feeds a heard item's value into SetValue, which carries a change along a chain of
// bound items. Copying clones the value, while assignment and Attach replace it without notifying.
VrParameterItem::VrParameterItem() = default;

VrParameterItem::VrParameterItem(const std::wstring& id, VrValue* value, const VrParamDef& def)
    : m_id(id), m_value(value), m_def(def)
{
}

VrParameterItem::VrParameterItem(const VrParameterItem& other)
    : VrParameterSignal(),
      m_id(other.m_id),
      m_value(other.m_value ? other.m_value->Clone() : nullptr),
      m_def(other.m_def)
{
}

VrParameterItem& VrParameterItem::operator=(const VrParameterItem& other)
{
    if (this != &other) {
        m_id = other.m_id;
        m_def = other.m_def;
        m_value.reset(other.m_value ? other.m_value->Clone() : nullptr);
    }
    return *this;
}

VrParameterItem::~VrParameterItem()
{
    DisconnectListening();
}

VrValue::VrValueType VrParameterItem::GetValueType() const
{
    return m_value ? m_value->GetType() : VrValue::VT_NONE;
}

void VrParameterItem::Attach(VrValue* value)
{
    // Resetting to the pointer already held would delete the value being kept.
    if (value != m_value.get()) {
        m_value.reset(value);
    }
}

void VrParameterItem::SetValue(const VrValue& value)
{
    // The equality test also ends the echo between two items bound both ways.
    if (!m_value || value.GetType() != m_value->GetType() || m_value->IsEqual(value)) {
        return;
    }
    m_value->Assign(value);
    // Comes after Assign so that listeners read the new payload.
    NotifyChangedSignal(this);
}

void VrParameterItem::OnChanged(const VrParameterItem* item)
{
    if (item == this || item == nullptr || item->GetValue() == nullptr) {
        return;
    }
    SetValue(*item->GetValue());
}

}  // namespace Ostrel
