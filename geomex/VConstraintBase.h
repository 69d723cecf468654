// Base of the constraints: a named-parameter set that keeps parameters of an entity consistent with
// each other. Changes of bound outside items are copied in through the veto hook.
#pragma once

#include "core/param/VrParameterItemSet.h"

namespace Ostrel {

class VConstraintBase : public VrParameterItemSet {
public:
    VConstraintBase() = default;
    ~VConstraintBase() override = default;

    // Own items need no reaction; a bound outside item is copied into the own parameter it is bound
    // to. Throws std::runtime_error "The parameter is not registered" for any other item.
    void OnChanged(const VrParameterItem* item) override;

protected:
    bool OnChangeParameter(const VrParameterItem& item) override;
};

}  // namespace Ostrel
