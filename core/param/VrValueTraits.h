// The traits that give each value class its type code. Two traits over the same payload make two
// distinct value classes (a text and a path are both wide strings).
#pragma once

#include "core/param/VrValue.h"

#include <string>

namespace Ostrel {

struct VrObjectIdTrait {
    static constexpr VrValue::VrValueType Type = VrValue::VT_OBJECTID;
};

template <class T, int Code>
struct VrNumericTrait {
    static constexpr VrValue::VrValueType Type = static_cast<VrValue::VrValueType>(Code);
};

struct VrStringTrait {
    static constexpr VrValue::VrValueType Type = VrValue::VT_STRING;
};

struct VrUrlTrait {
    static constexpr VrValue::VrValueType Type = VrValue::VT_URL;
};

struct VrPointerTrait {
    static constexpr VrValue::VrValueType Type = VrValue::VT_POINTER;
};

// The point list shares code 5 with text; only the class tells them apart.
struct VrVector3ArrayTrait {
    static constexpr VrValue::VrValueType Type = VrValue::VT_STRING;
};

template <class T, int Code>
struct VrMathZeroTrait {
    static constexpr VrValue::VrValueType Type = static_cast<VrValue::VrValueType>(Code);
};

// The trait the typed helpers use when only the payload type is given. Object ids and paths
// have no default: they are named explicitly (GetParameterValue<std::wstring, VrUrlTrait>).
template <class T>
struct VrDefaultTrait;

template <>
struct VrDefaultTrait<int> {
    using type = VrNumericTrait<int, VrValue::VT_INT>;
};
template <>
struct VrDefaultTrait<bool> {
    using type = VrNumericTrait<bool, VrValue::VT_BOOL>;
};
template <>
struct VrDefaultTrait<double> {
    using type = VrNumericTrait<double, VrValue::VT_DOUBLE>;
};
template <>
struct VrDefaultTrait<std::wstring> {
    using type = VrStringTrait;
};
template <>
struct VrDefaultTrait<void*> {
    using type = VrPointerTrait;
};

template <class T>
using VrDefaultTraitT = typename VrDefaultTrait<T>::type;

}  // namespace Ostrel
