// The value class for one payload type and trait. Header-only: every library compiles the
// instances it uses, and all instances of one payload and trait behave the same.
#pragma once

#include "core/param/VrPayload.h"
#include "core/param/VrValue.h"
#include "core/param/VrValueTraits.h"

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Ostrel {

template <class T, class Trait>
class VrGenericValueT : public VrValue {
public:
    using ValueType = T;
    using TraitType = Trait;

    explicit VrGenericValueT(const T& value) : m_value(value) {}

    const T& GetValue() const { return m_value; }

    void Assign(const VrValue& other) override
    {
        if (other.GetType() != Trait::Type) {
            return;
        }
        m_value = SameClass(other).m_value;
    }

    VrValue* Clone() const override { return new VrGenericValueT(*this); }

    bool IsEqual(const VrValue& other) const override
    {
        if (other.GetType() != Trait::Type) {
            return false;
        }
        return VrPayload<T>::Equal(m_value, SameClass(other).m_value);
    }

    VrValueType GetType() const override { return Trait::Type; }

    std::wistream& Read(std::wistream& is) override
    {
        VrPayload<T>::Read(is, m_value);
        return is;
    }

    std::wostream& Write(std::wostream& os) const override
    {
        VrPayload<T>::Write(os, m_value);
        return os;
    }

private:
    // Same code but another class (text against point list) is a programming error: bad_cast.
    static const VrGenericValueT& SameClass(const VrValue& other)
    {
        if (typeid(other) == typeid(VrGenericValueT)) {
            return static_cast<const VrGenericValueT&>(other);
        }
        return dynamic_cast<const VrGenericValueT&>(other);
    }

    T m_value;
};

using VrObjectIdValue = VrGenericValueT<int32_t, VrObjectIdTrait>;
using VrIntValue = VrGenericValueT<int, VrNumericTrait<int, VrValue::VT_INT>>;
using VrBoolValue = VrGenericValueT<bool, VrNumericTrait<bool, VrValue::VT_BOOL>>;
using VrDoubleValue = VrGenericValueT<double, VrNumericTrait<double, VrValue::VT_DOUBLE>>;
using VrStringValue = VrGenericValueT<std::wstring, VrStringTrait>;
using VrUrlValue = VrGenericValueT<std::wstring, VrUrlTrait>;
using VrPointerValue = VrGenericValueT<void*, VrPointerTrait>;

}  // namespace Ostrel
