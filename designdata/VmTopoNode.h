// A throw-away preview of topology shapes (owned). Previews are drawn, never picked.
#pragma once

#include <list>
#include <memory>

#include "core/base/VmClassId.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

class VStableShape;
class VTopoShape;

class VmTopoNode : public VInstanceItem {
    VM_DECLARE_CLASS_ID(VmTopoNode)

public:
    VmTopoNode();
    explicit VmTopoNode(VTopoShape* shape);
    explicit VmTopoNode(const std::list<VTopoShape*>& shapes);
    VmTopoNode(const VmTopoNode&) = delete;
    VmTopoNode& operator=(const VmTopoNode&) = delete;
    // The stable shape first: its presentation shapes refer to the topology.
    ~VmTopoNode() override;

    VStableShape* GetStableShape() const { return m_shape.get(); }

protected:
    void doRender(VRenderContext& context) override;
    int doSelect(VSelectContext&) override { return 0; }

private:
    std::list<VTopoShape*> m_topology;
    std::unique_ptr<VStableShape> m_shape;
};

}  // namespace Ostrel
