// Draws presentation shapes with OpenGL vertex arrays by the frame's render mode and style. Every
// drawer puts back the state it changed that later passes rely on: the depth function, polygon offset
// and polygon mode, and the bound texture.
#pragma once

#include <list>
#include <memory>

#include "core/math/AxisAlignedBox.h"

namespace Ostrel {

class VPrsEdge;
class VPrsFace;
class VPrsImage;
class VPrsVertex;
class VRenderContext;

class VFaceDrawer {
public:
    VFaceDrawer() = default;
    virtual ~VFaceDrawer() = default;

    // Pushes the matrix and points the vertex (and, when the face has them, normal) arrays at the face.
    virtual void Begin(VPrsFace& face, VRenderContext& context);
    virtual void DrawTriangles();
    virtual void DrawByMode(unsigned mode);
    virtual void DrawSilhouette();
    // Turns the arrays off and pops the matrix.
    virtual void End();

    // The yellow outline of faces: their triangles into depth only, then their outlines (silhouettes
    // with silhouette set, else triangle sides) where the depth is equal.
    void DrawOutlineHighlight(const std::list<VPrsFace*>& faces, VRenderContext& context, bool silhouette);

protected:
    VPrsFace* m_face = nullptr;
    VRenderContext* m_context = nullptr;
};

class VEdgeDrawer {
public:
    VEdgeDrawer() = default;
    virtual ~VEdgeDrawer() = default;

    virtual void Begin(VPrsEdge& edge, VRenderContext& context);
    virtual void Draw();
    virtual void End();

protected:
    VPrsEdge* m_edge = nullptr;
    VRenderContext* m_context = nullptr;
};

// The six quads of a box as lines.
class VBBoxDrawer {
public:
    VBBoxDrawer();
    // False, and nothing kept, for a null or infinite box.
    bool SetBox(const VMath::AxisAlignedBox& box);
    const VMath::AxisAlignedBox& GetBox() const { return m_box; }
    // The quads of the box last set, with the vertex array on for the call.
    void DrawQuads() const;

private:
    float m_vertices[8 * 3];
    unsigned m_indices[24];
    VMath::AxisAlignedBox m_box;
};

class VShapeDrawer {
public:
    VShapeDrawer();
    VShapeDrawer(const VShapeDrawer&) = delete;
    VShapeDrawer& operator=(const VShapeDrawer&) = delete;
    virtual ~VShapeDrawer();

    virtual void DrawFace(VPrsFace& face, VRenderContext& context);
    virtual void DrawEdge(VPrsEdge& edge, VRenderContext& context);
    virtual void DrawFaces(std::list<VPrsFace*>& faces, VRenderContext& context);
    virtual void DrawEdges(std::list<VPrsEdge*>& edges, VRenderContext& context);
    virtual void DrawBBox(const VMath::AxisAlignedBox& box, VRenderContext& context);
    virtual void DrawImage(VPrsImage* image, VRenderContext& context);
    virtual void DrawVertex(VPrsVertex& vertex, VRenderContext& context);

    VFaceDrawer& FaceDrawer() { return *m_faceDrawer; }
    VEdgeDrawer& EdgeDrawer() { return *m_edgeDrawer; }

private:
    std::unique_ptr<VFaceDrawer> m_faceDrawer;
    std::unique_ptr<VEdgeDrawer> m_edgeDrawer;
    std::unique_ptr<VBBoxDrawer> m_boxDrawer;
};

}  // namespace Ostrel
