// Extrudes the selected entities along the working-plane normal by the distance between two clicks,
// previewing the extruded shapes while the mouse moves.
#pragma once

#include <list>

#include "core/math/Vector3.h"
#include "designcmd/VmEditor3d.h"

namespace Ostrel {

class VRenderNode;

class VmExtrudeEditor : public VmEditor3d {
public:
    VmExtrudeEditor() = default;
    ~VmExtrudeEditor() override;

    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onStart() override;
    VmResult onFinish() override;

private:
    // Preview items of the nodes extruded by the current height, each under its node's placement; the
    // nodes that gave a shape become the node list, which stays as it was when none gave one.
    std::list<VRenderNode*> extrudedNodes(const std::list<long>& ids);

    // Node ids, not nodes: a node removed while the editor runs is skipped, never touched.
    std::list<long> m_nodes;
    int m_clicks = 0;
    VMath::Vector3 m_base{0.0, 0.0, 0.0};
    VMath::Vector3 m_current{0.0, 0.0, 0.0};
    double m_height = 1.0;
    VMath::Vector3 m_direction{0.0, 0.0, 1.0};
};

}  // namespace Ostrel
