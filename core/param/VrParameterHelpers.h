// Typed access to parameter payloads. Header templates, instantiated per payload type and trait
// (the trait defaults from the payload type; object ids and paths name theirs). Every failure
// throws std::runtime_error with the system's message.
#pragma once

#include "core/param/OneWayBind.h"
#include "core/param/VrGenericValueT.h"
#include "core/param/VrParameterItemSet.h"
#include "core/param/VrParameterManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Ostrel {

namespace detail {

struct VrParameterItemSetAccess {
    static bool AskChange(VrParameterItemSet& set, const VrParameterItem& item)
    {
        return set.OnChangeParameter(item);
    }
};

// A null item is what a lookup of an unknown id hands over: report it as missing, not crash.
inline const VrValue& RequireValue(const VrParameterItem* item)
{
    if (item == nullptr) {
        throw std::runtime_error("Can't find the parameter item");
    }
    if (item->GetValue() == nullptr) {
        throw std::runtime_error("m_pValue of VrParameterItem is NULL!");
    }
    return *item->GetValue();
}

}  // namespace detail

// The payload of value; the class is checked, not only the code (text and point list share 5).
template <class T, class Trait = VrDefaultTraitT<T>>
const T& value_cast(const VrValue* value)
{
    using Value = VrGenericValueT<T, Trait>;
    if (value != nullptr && value->GetType() == Trait::Type) {
        if (typeid(*value) == typeid(Value)) {
            return static_cast<const Value*>(value)->GetValue();
        }
        if (const Value* typed = dynamic_cast<const Value*>(value)) {
            return typed->GetValue();
        }
    }
    throw std::runtime_error("Mismatch value type");
}

template <class T, class Trait = VrDefaultTraitT<T>>
const T& GetItemValue(const VrParameterItem* item)
{
    return value_cast<T, Trait>(&detail::RequireValue(item));
}

// Sets the payload through VrParameterItem::SetValue: emits only when the code matches and the
// payload differs; a null item or an item without a value is left alone.
template <class T, class Trait = VrDefaultTraitT<T>>
void SetItemValue(VrParameterItem* item, const T& value)
{
    if (item != nullptr && item->IsValid()) {
        item->SetValue(VrGenericValueT<T, Trait>(value));
    }
}

// A new invisible system parameter; null when the id is taken (the manager is left as it was).
template <class T, class Trait = VrDefaultTraitT<T>>
VrParameterItem* AddParameter(VrParameterManager& manager, const T& value, const std::wstring& id)
{
    auto item = std::make_unique<VrParameterItem>(id, new VrGenericValueT<T, Trait>(value), VrParamDef());
    if (!manager.AddParameter(item.get())) {
        return nullptr;
    }
    return item.release();
}

// As AddParameter on the set's manager, and the set's OnChanged hears every change of it.
template <class T, class Trait = VrDefaultTraitT<T>>
VrParameterItem* AddBoundParameter(VrParameterItemSet& set, const T& value, const std::wstring& id)
{
    VrParameterItem* item = AddParameter<T, Trait>(set.GetParameterManager(), value, id);
    if (item != nullptr) {
        OneWayBind().Connect(*item, set);
    }
    return item;
}

template <class T, class Trait = VrDefaultTraitT<T>>
const T& GetParameterValue(const VrParameterItemSet& set, const std::wstring& id)
{
    const VrParameterItem* item = set.GetParameter(id);
    if (item == nullptr) {
        throw std::runtime_error("Can't find the parameter item");
    }
    return GetItemValue<T, Trait>(item);
}

template <class T, class Trait = VrDefaultTraitT<T>>
const T& GetParameterValue(const VrParameterManager& manager, const std::wstring& id)
{
    const VrParameterItem* item = manager.FindParameter(id);
    if (item == nullptr) {
        throw std::runtime_error("Can't find parameter!");
    }
    return GetItemValue<T, Trait>(item);
}

// Sets an own parameter of the set and asks the veto hook, even for an equal payload; a refused
// payload is set back. An unknown id does nothing.
template <class T, class Trait = VrDefaultTraitT<T>>
void SetParameterValue(VrParameterItemSet& set, const std::wstring& id, const T& value)
{
    VrParameterItem* item = set.GetParameter(id);
    if (item == nullptr) {
        return;
    }
    const T old = value_cast<T, Trait>(&detail::RequireValue(item));
    SetItemValue<T, Trait>(item, value);
    if (!detail::VrParameterItemSetAccess::AskChange(set, *item)) {
        SetItemValue<T, Trait>(item, old);
    }
}

// A plain manager has no veto.
template <class T, class Trait = VrDefaultTraitT<T>>
void SetParameterValue(VrParameterManager& manager, const std::wstring& id, const T& value)
{
    VrParameterItem* item = manager.FindParameter(id);
    if (item == nullptr) {
        throw std::runtime_error("Can't find parameter!");
    }
    SetItemValue<T, Trait>(item, value);
}

}  // namespace Ostrel
