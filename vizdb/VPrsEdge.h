// An edge shape: a polyline (x, y, z per point) and its end vertices.
#pragma once

#include <vector>

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsVertex;

class VPrsEdge : public TPrsNode<VPrsEdge, PRS_EDGE, VPrsVertex> {
public:
    VPrsEdge();
    ~VPrsEdge() override;

    // Takes ownership; null is ignored.
    void AddVertex(VPrsVertex* vertex);

    std::vector<float>& PointBuffer() { return m_points; }
    const std::vector<float>& PointBuffer() const { return m_points; }

protected:
    void ClearData() override;

private:
    std::vector<float> m_points;
};

}  // namespace Ostrel
