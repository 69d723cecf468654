// A pick result for one presentation shape of a node; it shares the node's model stable shape so
// the presentation shape lives as long as the result.
#pragma once

#include <memory>

#include "viz3d/VSelectedItem.h"

namespace Ostrel {

class VStableShape;

class VmSelectedStableShape : public VSelectedShape {
public:
    VmSelectedStableShape(VInstanceItem* instance, VPrsShape* shape, double distance,
                          std::shared_ptr<VStableShape> stableShape)
        : VSelectedShape(instance, shape, distance), m_stableShape(std::move(stableShape))
    {
    }

    const std::shared_ptr<VStableShape>& GetStableShape() const { return m_stableShape; }

private:
    std::shared_ptr<VStableShape> m_stableShape;
};

}  // namespace Ostrel
