// The base of the entity builders: the parameters of one kind of entity, with their defaults and
// last-used values, and the creation of a new entity with its build graph from them.
#pragma once

#include "core/base/VmClassId.h"
#include "core/param/VrParameterItemSet.h"

namespace Ostrel {

class VBuildManager;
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

    // Takes the values this builder needs to make again the entity whose build graph is stored: the
    // graph's steps and own parameters as a design file holds them, read back into a bare graph. A
    // builder in a fresh process holds only its defaults (no points, no source kind), so a reader
    // seeds it before CreateEntity. The base takes nothing.
    virtual void SeedFromStored(const VBuildManager& stored) { (void)stored; }

protected:
    bool OnChangeParameter(const VrParameterItem&) override { return true; }
};

}  // namespace Ostrel
