// A vertex shape: one point, drawn as a dot.
#pragma once

#include "core/math/Vector3.h"
#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsVertex : public TPrsNode<VPrsVertex, PRS_VERTEX> {
public:
    VPrsVertex();
    ~VPrsVertex() override;

    void SetVertex(const VMath::Vector3& point) { m_point = point; }
    const VMath::Vector3& GetVertex() const { return m_point; }

private:
    VMath::Vector3 m_point{0.0, 0.0, 0.0};
};

}  // namespace Ostrel
