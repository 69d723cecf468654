// One named parameter: an id, an owned value, its display definition and its change signal.
// As a listener an item takes over the value of the item it hears (same type code only).
#pragma once

#include "core/param/VrParamDef.h"
#include "core/param/VrParameterSignal.h"
#include "core/param/VrValue.h"

#include <memory>
#include <string>

namespace Ostrel {

class VrParameterItem : public VrParameterSignal {
public:
    VrParameterItem();
    // Takes ownership of value, which may be null.
    VrParameterItem(const std::wstring& id, VrValue* value, const VrParamDef& def);
    // Copies id, definition and a clone of the value; the copy has no connections.
    VrParameterItem(const VrParameterItem& other);
    // Keeps this item's own connections.
    VrParameterItem& operator=(const VrParameterItem& other);
    ~VrParameterItem() override;

    const std::wstring& GetId() const { return m_id; }
    const VrValue* GetValue() const { return m_value.get(); }
    VrValue* GetValue() { return m_value.get(); }
    const VrParamDef& GetParamDef() const { return m_def; }
    void SetParamDef(const VrParamDef& def) { m_def = def; }

    bool IsValid() const { return m_value != nullptr; }
    // The value's type code, VT_NONE without a value.
    VrValue::VrValueType GetValueType() const;

    // Replaces the value without notifying anyone; takes ownership.
    void Attach(VrValue* value);

    // Assigns and emits once when value has the held code and differs; otherwise does nothing.
    void SetValue(const VrValue& value);

    void OnChanged(const VrParameterItem* item) override;

private:
    std::wstring m_id;
    std::unique_ptr<VrValue> m_value;
    VrParamDef m_def;
};

}  // namespace Ostrel
