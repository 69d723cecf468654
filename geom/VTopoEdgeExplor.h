// Samples one edge node into the polyline the renderer draws.
#pragma once

#include <vector>

namespace Ostrel {

class VTopoEdge;

class VTopoEdgeExplor {
public:
    explicit VTopoEdgeExplor(VTopoEdge& edge);
    ~VTopoEdgeExplor() {}

    // Fills points (x, y, z per sample, world coordinates) along the curve's parameter range, at a
    // chordal deflection of 0.001. The array is replaced on success and untouched on failure (false:
    // no edge, an edge without a 3D curve such as a cone's apex, or a kernel failure).
    bool Explor(std::vector<float>* points);

private:
    VTopoEdge& m_Edge;
};

}  // namespace Ostrel
