// The class shape every kind of the plug-in shares: a class id named after the kind, Clone, CopyFrom
// of the kind's own class and assignment. A kind's own file then holds only its parameters, its veto
// and its build.
#pragma once

#include "core/base/VmClassId.h"
#include "core/param/VrParameterHelpers.h"

#include <memory>
#include <string>
#include <utility>

namespace Ostrel {

// The cache of a kind that keeps no values beside its parameters.
struct VNoCache {};

// Derived names itself with `static constexpr const wchar_t* ClassName`; Base is VBuildSource,
// VBuildMethod or VConstraint; Cached holds the values the kind keeps beside its parameters and is
// copied along with them.
template <class Derived, class Base, class Cached = VNoCache>
class TKind : public Base {
public:
    using CloneResult = decltype(std::declval<const Base&>().Clone());

    static const VmClassId& getClassId()
    {
        static const VmClassId s_classId(Derived::ClassName);
        return s_classId;
    }

    virtual const VmClassId& getDynamicClassId() const
    {
        static const VmClassId s_dynamicClassId(Derived::ClassName);
        return s_dynamicClassId;
    }

    // A default kind copied from this one; the caller owns it.
    CloneResult Clone() const override
    {
        auto copy = std::make_unique<Derived>();
        copy->CopyFrom(static_cast<const Derived&>(*this));
        return copy.release();
    }

    using Base::CopyFrom;

    // The base's copy (parameters, heard as the original hears them; a method's inputs too), then
    // the cached values.
    bool CopyFrom(const Derived& other)
    {
        const TKind& from = other;
        if (&from == this)
            return true;
        Base::CopyFrom(static_cast<const Base&>(from));
        m_cached = from.m_cached;
        return true;
    }

    TKind& operator=(const TKind& other)
    {
        if (this != &other)
            CopyFrom(static_cast<const Derived&>(other));
        return *this;
    }

protected:
    TKind() = default;

    // An own parameter whose every change reaches the kind's OnChanged (AddBoundParameter), in
    // copies of the kind too.
    template <class T, class Trait = VrDefaultTraitT<T>>
    VrParameterItem* AddBound(const T& value, const std::wstring& id)
    {
        return AddBoundParameter<T, Trait>(*this, value, id);
    }

    Cached m_cached;
};

}  // namespace Ostrel
