// A face shape: a triangle mesh (x, y, z per vertex, one index triple per triangle, optional
// per-vertex normals), the index pairs of its silhouette lines, and its wires, edges and vertices.
#pragma once

#include <vector>

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsWire;
class VPrsEdge;
class VPrsVertex;

class VPrsFace : public TPrsNode<VPrsFace, PRS_FACE, VPrsWire, VPrsEdge, VPrsVertex> {
public:
    VPrsFace();
    ~VPrsFace() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddWire(VPrsWire* wire);
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);

    std::vector<float>& VertexBuffer() { return m_vertices; }
    const std::vector<float>& VertexBuffer() const { return m_vertices; }
    std::vector<unsigned int>& IndexBuffer();
    const std::vector<unsigned int>& IndexBuffer() const { return m_indices; }
    std::vector<float>& NormalBuffer() { return m_normals; }
    const std::vector<float>& NormalBuffer() const { return m_normals; }

    // Index pairs of the lines drawn as the face's outline. Until set, the mesh's boundary edges (the
    // triangle sides that belong to one triangle only), worked out on first use.
    const std::vector<unsigned int>& SilhouetteBuffer() const;
    void SetSilhouetteBuffer(const std::vector<unsigned int>& pairs);

protected:
    void ClearData() override;

private:
    std::vector<float> m_vertices;
    std::vector<unsigned int> m_indices;
    std::vector<float> m_normals;
    mutable std::vector<unsigned int> m_silhouette;
    // True once the silhouette is set or computed from the current indices.
    mutable bool m_silhouetteKnown = false;
    bool m_silhouetteSet = false;
};

}  // namespace Ostrel
