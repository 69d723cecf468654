// The base of every object whose inputs are named parameters: it owns them, binds outside items
// to them, and lets a derived kind refuse a value through the veto hook OnChangeParameter.
#pragma once

#include "core/param/VrParameterManager.h"
#include "core/param/VrParameterSignal.h"

#include <map>
#include <string>

namespace Ostrel {

namespace detail {
struct VrParameterItemSetAccess;
}

class VrParameterItemSet : public VrParameterSignal {
public:
    // Outside item (not owned, ordered by address) to the name of the own parameter it is bound to.
    using BinderMap = std::map<const VrParameterItem*, std::wstring>;
    using const_binder_iterator = BinderMap::const_iterator;

    VrParameterItemSet() = default;
    ~VrParameterItemSet() override;

    VrParameterManager& GetParameterManager() { return m_parameters; }
    const VrParameterManager& GetParameterManager() const { return m_parameters; }
    VrParameterItem* GetParameter(const std::wstring& id) const { return m_parameters.FindParameter(id); }

    // Sets an own parameter and asks the veto hook; a refused value is set back (listeners hear
    // the refused value, then the old one). False when the id is unknown, the item has no value,
    // the code differs, the value is equal (the hook is not asked then) or the hook refuses.
    bool SetParameter(const std::wstring& id, const VrValue& value);

    // Binds item both ways to the own parameter id: the set hears item (derived kinds copy it in
    // with SetParameter), and item takes every change of the own parameter. An item is bound at
    // most once; nothing is copied now. An entry left by a destroyed item does not block a new
    // item that happens to get the same address.
    void BindParameter(const std::wstring& id, VrParameterItem* item);

    const_binder_iterator beginBinder() const { return m_binders.begin(); }
    const_binder_iterator endBinder() const { return m_binders.end(); }

protected:
    // Asked after an own parameter took a new value; false refuses it. The base accepts all.
    virtual bool OnChangeParameter(const VrParameterItem& item);

    // Kept for derived kinds; the binder map lives as long as the set.
    void ClearReactors();

    // Takes copies of other's parameters (unconnected, as the manager copies them); the set then hears
    // each new item whose original other heard, so a copy marks itself on its own changes as the
    // original does.
    void CopyParametersFrom(const VrParameterItemSet& other);

private:
    friend struct detail::VrParameterItemSetAccess;

    BinderMap m_binders;
    VrParameterManager m_parameters;
    // The set's connection to each bound item; it ends when that item is destroyed.
    std::map<const VrParameterItem*, boost::signals2::connection> m_binderConnections;
};

}  // namespace Ostrel
