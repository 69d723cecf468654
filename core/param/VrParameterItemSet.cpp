// Parameter sets: own parameters, bindings to outside items and the veto path.
#include "core/param/VrParameterItemSet.h"

#include "core/param/OneWayBind.h"

#include <memory>
#include <vector>

namespace Ostrel {

// Changes to own parameters go through SetParameter, which assigns first, then asks
// OnChangeParameter and puts the old value back on refusal. BindParameter ties an outside item to
// an own one in both directions and remembers the connection under the item's address.
// CopyParametersFrom swaps in cloned items and then reconnects the set to them.
VrParameterItemSet::~VrParameterItemSet()
{
    DisconnectListening();
}

bool VrParameterItemSet::SetParameter(const std::wstring& id, const VrValue& value)
{
    VrParameterItem* item = m_parameters.FindParameter(id);
    if (item == nullptr || !item->IsValid() || item->GetValueType() != value.GetType() ||
        item->GetValue()->IsEqual(value)) {
        return false;
    }
    // Clone before SetValue: after the assignment nothing else holds the value that a refusal must
    // restore.
    const std::unique_ptr<VrValue> old(item->GetValue()->Clone());
    item->SetValue(value);
    if (OnChangeParameter(*item)) {
        return true;
    }
    item->SetValue(*old);
    return false;
}

void VrParameterItemSet::BindParameter(const std::wstring& id, VrParameterItem* item)
{
    if (item == nullptr) {
        return;
    }
    const auto bound = m_binderConnections.find(item);
    if (bound != m_binderConnections.end() && bound->second.connected()) {
        return;
    }
    m_binders[item] = id;
    m_binderConnections[item] = item->ConnectListener(*this);
    // Without an own parameter of this id the item is still recorded and heard; only the way back
    // to it is left out.
    if (VrParameterItem* own = m_parameters.FindParameter(id)) {
        OneWayBind().Connect(*own, *item);
    }
}

bool VrParameterItemSet::OnChangeParameter(const VrParameterItem&)
{
    return true;
}

void VrParameterItemSet::ClearReactors()
{
}

void VrParameterItemSet::CopyParametersFrom(const VrParameterItemSet& other)
{
    if (&other == this)
        return;
    std::vector<std::wstring> heard;
    for (auto it = other.m_parameters.beginParameter(); it != other.m_parameters.endParameter(); ++it) {
        if (other.IsListeningTo(*it->second))
            heard.push_back(it->first);
    }
    // The assignment destroys this set's previous items, so pointers to them end here.
    m_parameters = other.m_parameters;
    for (const std::wstring& id : heard) {
        if (VrParameterItem* item = m_parameters.FindParameter(id))
            item->ConnectListener(*this);
    }
}

}  // namespace Ostrel
