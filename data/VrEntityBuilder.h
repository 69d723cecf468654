// The base of the entity builders: the parameters of one kind of entity, with their defaults and
// last-used values, and the creation of a new entity with its build graph from them.
#pragma once

#include "core/base/VmClassId.h"
#include "core/param/VrParameterItemSet.h"

namespace Ostrel {

class VrEntity;

class VrEntityBuilder : public VrParameterItemSet {
    VM_DECLARE_CLASS_ID(VrEntityBuilder)

public:
    VrEntityBuilder() = default;
    ~VrEntityBuilder() override = default;

    // Builders hear nothing: their parameters are set through the factory.
    void OnChanged(const VrParameterItem*) override {}

    // A new entity from the current parameter values, owned by the caller, in no project, id -1.
    virtual VrEntity* CreateEntity() = 0;

protected:
    bool OnChangeParameter(const VrParameterItem&) override { return true; }
};

}  // namespace Ostrel
