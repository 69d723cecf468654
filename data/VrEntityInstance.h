// An entity that stands for another: it keeps its own id and name and answers every graph and
// shape query with those of its target, which it does not own.
#pragma once

#include "data/VrEntity.h"

namespace Ostrel {

class VrEntityInstance : public VrEntity {
    VM_DECLARE_CLASS_ID(VrEntityInstance)

public:
    // Without a target the instance answers with its own, empty, parts.
    explicit VrEntityInstance(VrEntity* target);
    // Leaves the target alone.
    ~VrEntityInstance() override;

    bool Regenerate() override;
    VBuildManager* GetBuildManager() const override;
    VrParameterManager* GetBuildParameter() const override;
    std::shared_ptr<VStableShape> GetShape() const override;
    VBuildManager* GetGripManager() const override;
    std::shared_ptr<VStableShape> GetGripShape() const override;
    VConstraintManager* GetConstrainManager() const override;

private:
    VrEntity* m_target;
};

}  // namespace Ostrel
