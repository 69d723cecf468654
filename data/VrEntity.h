// A modelled object: the build graph of its shape, a second graph for its grip handles, its
// constraints, and the shapes the two graphs last produced behind shared stable handles.
#pragma once

#include "data/VrObject.h"

#include <memory>
#include <string>

namespace VMath {
class AxisAlignedBox;
}

namespace Ostrel {

class VBuildManager;
class VConstraintManager;
class VStableShape;

class VrEntity : public VrObject {
    VM_DECLARE_CLASS_ID(VrEntity)

public:
    // Id -1, empty name and builder name, empty graphs, empty stable shapes, no constraints.
    VrEntity();
    ~VrEntity() override;

    // Builds the model graph and, when that built anything new, hands its shapes to a new model
    // handle and rebuilds the grip graph into a new grip handle. False when the model build fails;
    // both handles then stay as they were. A handle keeps the topology it was given alive, so a
    // holder of a superseded handle can still draw and query it after later builds.
    virtual bool Regenerate();

    // Owned by the entity.
    virtual VBuildManager* GetBuildManager() const;
    // The build graph's own parameters: the entity's editable parameters.
    virtual VrParameterManager* GetBuildParameter() const;
    // Never null.
    virtual std::shared_ptr<VStableShape> GetShape() const;
    virtual VBuildManager* GetGripManager() const;
    virtual std::shared_ptr<VStableShape> GetGripShape() const;
    virtual VConstraintManager* GetConstrainManager() const;

    // The box of the current model handle; valid until the next Regenerate.
    const VMath::AxisAlignedBox& GetBBox() const;

    // The class-id name of the builder that made the entity.
    void SetEntityBuilder(const std::wstring& name) { m_builderName = name; }
    const std::wstring& GetEntityBuilder() const { return m_builderName; }

private:
    std::wstring m_builderName;
    std::unique_ptr<VBuildManager> m_buildManager;
    std::shared_ptr<VStableShape> m_shape;
    std::unique_ptr<VBuildManager> m_gripManager;
    std::shared_ptr<VStableShape> m_gripShape;
    std::unique_ptr<VConstraintManager> m_constraintManager;
    // Whether a handle was made from the graph's output yet: a graph built before the first
    // Regenerate is not modified any more, but its output is still new to the entity.
    bool m_shapeTaken = false;
    bool m_gripTaken = false;
};

}  // namespace Ostrel
