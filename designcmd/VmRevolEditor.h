// Revolves the selected entities a full turn about the axis through two clicks, previewing the axis.
#pragma once

#include <list>

#include "core/math/Vector3.h"
#include "designcmd/VmEditor3d.h"

namespace Ostrel {

class VmViewContext3d;

class VmRevolEditor : public VmEditor3d {
public:
    VmRevolEditor() = default;
    ~VmRevolEditor() override;

    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onStart() override;
    VmResult onFinish() override;

private:

    // Node ids, not nodes: a node removed while the editor runs is skipped, never touched.
    std::list<long> m_nodes;
    int m_clicks = 0;
    VMath::Vector3 m_axisPoint{0.0, 0.0, 0.0};
    VMath::Vector3 m_second{0.0, 0.0, 0.0};
    VMath::Vector3 m_axisDirection{0.0, 1.0, 0.0};
};

}  // namespace Ostrel
