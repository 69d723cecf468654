// A scene node showing one entity under its own placement: it draws the entity's model shape (and
// its grips while selected), is picked as a whole by its box, and carries the view and event
// parameters the property grid edits. The project owns the entity, which outlives its nodes.
#pragma once

#include <memory>
#include <string>

#include "core/base/VmClassId.h"
#include "core/math/Matrix4.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

class VmGroupNode;
class VrEntity;
class VrParameterManager;
class VStableShape;

class VmEntityNode : public VInstanceItem {
    VM_DECLARE_CLASS_ID(VmEntityNode)

public:
    explicit VmEntityNode(VrEntity* entity);
    VmEntityNode(const VmEntityNode&) = delete;
    VmEntityNode& operator=(const VmEntityNode&) = delete;
    ~VmEntityNode() override;

    using VInstanceItem::Render;
    // Picks the whole node by its box, as one VSelectedInstance.
    int Select(VSelectContext& context) override;

    virtual bool IsGroup() const { return false; }
    // The entity's build parameters; null without an entity.
    virtual VrParameterManager* GetModelParameterManager() const;
    // Made at first use, with the same defaults as ever: most nodes never reach the property grid,
    // and the parameters are most of a node's memory.
    virtual VrParameterManager* GetViewParameterManager() const;
    virtual VrParameterManager* GetEventParameterManager() const;
    // Same entity, name, placement and style; id -1, no parent, fresh parameters.
    virtual VmEntityNode* Clone() const;
    // Takes the box of the entity's current model shape.
    virtual void Update(bool transform);
    virtual void UpdateRenderStyle() {}

    VrEntity* GetEntity() const { return m_entity; }
    void SetName(const std::wstring& name) { m_name = name; }
    const std::wstring& GetName() const { return m_name; }
    void SetUserId(int id) { m_userId = id; }
    int GetUserId() const { return m_userId; }
    VmGroupNode* GetParentNode() const { return m_parent; }
    void SetParentNode(VmGroupNode* parent) { m_parent = parent; }

    std::shared_ptr<VStableShape> GetShape() const;

    // toNode: the view parameters set the placement ("Position" names the box anchor: centre in x
    // and y, lowest z); otherwise the placement, size and name are written back to them.
    void updateTransform(bool toNode);
    // m := transform of each enclosing group × m, innermost first; returns m.
    VMath::Matrix4& GetParentMatrix(VMath::Matrix4& m) const;

protected:
    void doRender(VRenderContext& context) override;
    // The nearest presentation shape hit; 1 only on a hit.
    int doSelect(VSelectContext& context) override;
    // Placement and style of another node, id -1.
    void CopyPlacement(const VmEntityNode& other);
    // True when the shape is another handle or another conversion than the one the box came from.
    bool ShapeChanged(const std::shared_ptr<VStableShape>& shape) const;

private:
    void TakeShape(const std::shared_ptr<VStableShape>& shape);
    VMath::Vector3 Anchor() const;
    void MakeParameters() const;

    int m_userId = 0;
    long m_changeKey = 0;
    // Unconverted handles all answer key 0, so a new handle is noticed by identity as well.
    std::weak_ptr<VStableShape> m_keyShape;
    std::wstring m_name;
    VrEntity* m_entity;
    VmGroupNode* m_parent = nullptr;
    mutable std::unique_ptr<VrParameterManager> m_viewParameters;
    mutable std::unique_ptr<VrParameterManager> m_eventParameters;
};

}  // namespace Ostrel
