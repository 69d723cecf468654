// Change handling of a constraint.
#include "geomex/VConstraintBase.h"

#include <stdexcept>

namespace Ostrel {

// Copies a changed outside item into the parameter it is bound to, matching bindings by the item's
// address. The constraint's own items are passed over, and a bound item without a value changes
// nothing.
void VConstraintBase::OnChanged(const VrParameterItem* item)
{
    if (item && GetParameterManager().FindParameter(item->GetId()) == item)
        return;
    for (auto it = beginBinder(); it != endBinder(); ++it) {
        if (it->first != item)
            continue;
        if (item->GetValue())
            SetParameter(it->second, *item->GetValue());
        return;
    }
    throw std::runtime_error("The parameter is not registered");
}

bool VConstraintBase::OnChangeParameter(const VrParameterItem&)
{
    return true;
}

}  // namespace Ostrel
