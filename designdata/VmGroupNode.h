// A node holding child nodes (owned): the children of a group entity, or nodes the user grouped
// (no entity). It is picked and drawn as one node over its merged box.
#pragma once

#include <list>

#include "designdata/VmEntityNode.h"

namespace Ostrel {

class VmGroupNode : public VmEntityNode {
    VM_DECLARE_CLASS_ID(VmGroupNode)

public:
    explicit VmGroupNode(VrEntity* entity = nullptr) : VmEntityNode(entity) {}
    ~VmGroupNode() override;

    bool IsGroup() const override { return true; }
    VmEntityNode* Clone() const override;
    void Update(bool transform) override;
    void UpdateRenderStyle() override;

    // Takes the child: merges its placed box, becomes its parent, appends it.
    void AddNode(VmEntityNode* child);
    // Gives the child back without deleting it; false when it is not a child.
    bool RemoveNode(VmEntityNode* child);
    const std::list<VmEntityNode*>& GetChildren() const { return m_children; }

protected:
    void doRender(VRenderContext& context) override;
    int doSelect(VSelectContext& context) override;

private:
    std::list<VmEntityNode*> m_children;
};

}  // namespace Ostrel
