/*
 * Draws faces, edges, boxes, images and points with fixed-function OpenGL. VShapeDrawer is the
 * entry point and hands faces, edges and boxes to helper drawers that it owns and reuses from call
 * to call. For a face or an edge, Begin points GL at the shape's own buffers, a draw step issues
 * the primitives and End unwinds, so the three must run in that order. The helpers share GL's
 * global state, which is why most steps here set a state and then put it back.
 */
#include "viz3d/VShapeDrawer.h"

#include <GL/glew.h>

#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "vizdb/VMaterial.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

namespace {

void Colour(const VMath::ColourValue& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

void Triangles(const VPrsFace& face)
{
    const std::vector<unsigned>& indices = face.IndexBuffer();
    // Drops a trailing partial triangle: 8 indices give a count of 6, that is two triangles.
    const GLsizei count = static_cast<GLsizei>(indices.size() - indices.size() % 3);
    if (count > 0 && !face.VertexBuffer().empty())
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, indices.data());
}

// Binds one face's arrays for the passes of the outline highlight.
void FaceArrays(const VPrsFace& face)
{
    // GL keeps this address and reads it at the draw call, so the buffer must not be resized in
    // between and no GL_ARRAY_BUFFER may be bound, or the address would be taken as an offset.
    glVertexPointer(3, GL_FLOAT, 0, face.VertexBuffer().data());
}

// The two passes of the outline highlight; the caller has the vertex array on. The depth function,
// polygon offset and polygon mode are put back as they were, since later passes that draw at equal
// depth (selection, silhouettes) depend on them.
template <class EachFace>
void OutlinePasses(EachFace eachFace, bool silhouette)
{
    GLint depthFunc = GL_LEQUAL;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    const GLboolean offsetLine = glIsEnabled(GL_POLYGON_OFFSET_LINE);
    GLfloat offsetFactor = 0.0f, offsetUnits = 0.0f;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offsetUnits);

    glLineWidth(3.0f);
    glDisable(GL_LIGHTING);
    glColor3f(1.0f, 1.0f, 0.0f);
    // The first pass writes depth alone: with colour masked off, the filled triangles leave no
    // mark on the screen but settle which outlines are hidden.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    eachFace([](const VPrsFace& face) { Triangles(face); });
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Lines lie at the depth the first pass has just written, so a strict GL_LESS would reject
    // them. The offset also pulls triangle sides slightly nearer; it acts on polygons drawn in
    // line mode, so the GL_LINES of a silhouette get none and pass by GL_LEQUAL alone.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(-1.0f, -1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    eachFace([silhouette](const VPrsFace& face) {
        if (silhouette) {
            const std::vector<unsigned>& pairs = face.SilhouetteBuffer();
            // Two indices make a segment; an odd last one is dropped, so 7 indices draw three
            // segments.
            const GLsizei count = static_cast<GLsizei>(pairs.size() - pairs.size() % 2);
            if (count > 0)
                glDrawElements(GL_LINES, count, GL_UNSIGNED_INT, pairs.data());
        } else {
            Triangles(face);
        }
    });
    glDepthFunc(static_cast<GLenum>(depthFunc));
    glPolygonOffset(offsetFactor, offsetUnits);
    if (!offsetLine)
        glDisable(GL_POLYGON_OFFSET_LINE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
}

}  // namespace

// The draw methods dereference m_face, so they may run only between this call and End. The face is
// borrowed, and its buffers must stay unchanged until End.
void VFaceDrawer::Begin(VPrsFace& face, VRenderContext& context)
{
    m_face = &face;
    m_context = &context;
    glPushMatrix();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, face.VertexBuffer().data());
    // A face without normals leaves the normal array off; otherwise glDrawElements would read
    // normals through an earlier face's pointer.
    if (!face.NormalBuffer().empty()) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, face.NormalBuffer().data());
    }
}

void VFaceDrawer::DrawTriangles()
{
    Triangles(*m_face);
}

void VFaceDrawer::DrawSilhouette()
{
    const std::vector<unsigned>& pairs = m_face->SilhouetteBuffer();
    const GLsizei count = static_cast<GLsizei>(pairs.size() - pairs.size() % 2);
    if (count > 0)
        glDrawElements(GL_LINES, count, GL_UNSIGNED_INT, pairs.data());
}

// Outline must be the whole mode, while the other modes are tested as bits. Flat returns at once
// and so wins over the rest; shaded, silhouette and wireframe add up in that order, so shaded with
// wireframe fills the triangles and then lines them.
void VFaceDrawer::DrawByMode(unsigned mode)
{
    const VRenderStyle& style = m_context->Style();
    if (mode == RENDER_MODE_OUTLINE) {
        // Begin has already bound this face's arrays, so the adapter only has to run each pass's
        // draw on it.
        OutlinePasses([this](auto draw) { draw(*m_face); }, false);
        return;
    }
    if (mode & RENDER_MODE_FLAT) {
        glDisable(GL_LIGHTING);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_DEPTH_TEST);
        Colour(style.GetFaceColor());
        DrawTriangles();
        return;
    }
    if (mode & RENDER_MODE_SHADED) {
        glEnable(GL_LIGHTING);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_DEPTH_TEST);
        const VMaterial& material = VMaterial::Preset(0);
        glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient.ptr());
        glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse.ptr());
        glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular.ptr());
        glMaterialfv(GL_FRONT, GL_EMISSION, material.emission.ptr());
        glMaterialf(GL_FRONT, GL_SHININESS, material.shininess);
        // Transparent counts only together with shaded. It keeps the preset material's colours and
        // does not use the style's face colour.
        if (mode & RENDER_MODE_TRANSPARENT) {
            glEnable(GL_BLEND);
            // With depth writes off, a transparent face does not hide what is drawn behind it
            // later, while the depth test still lets nearer opaque surfaces cover it.
            glDepthMask(GL_FALSE);
            DrawTriangles();
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        } else {
            // The tracked property is chosen before tracking is enabled; the other way round, the
            // current colour would at once overwrite the ambient term too. From here the face
            // colour replaces the preset's diffuse term, and the other terms stay.
            glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
            Colour(style.GetFaceColor());
            DrawTriangles();
            glDisable(GL_COLOR_MATERIAL);
        }
    }
    if (mode & RENDER_MODE_SILHOUETTE) {
        Colour(style.GetEdgeColor());
        glLineWidth(2.0f);
        glDisable(GL_LIGHTING);
        DrawSilhouette();
        glLineWidth(1.0f);
    }
    if (mode & RENDER_MODE_WIREFRAME) {
        Colour(style.GetEdgeColor());
        glDisable(GL_LIGHTING);
        const GLboolean offsetLine = glIsEnabled(GL_POLYGON_OFFSET_LINE);
        GLfloat offsetFactor = 0.0f, offsetUnits = 0.0f;
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offsetFactor);
        glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offsetUnits);
        // The lines run along the same triangles as a shaded fill, so without the pull towards the
        // viewer the two would fight for the same depth.
        glEnable(GL_POLYGON_OFFSET_LINE);
        glPolygonOffset(-1.0f, -1.0f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        DrawTriangles();
        // Panes, buttons and glyphs drawn later must come out filled, and a filled pass with its own
        // offset keeps it.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPolygonOffset(offsetFactor, offsetUnits);
        if (!offsetLine)
            glDisable(GL_POLYGON_OFFSET_LINE);
        glEnable(GL_LIGHTING);
    }
}

void VFaceDrawer::End()
{
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    m_face = nullptr;
}

// Begin and End are not used here, because each pass must cover the whole list: the depth of every
// face is down before the first outline, so the faces hide each other's lines whatever their
// order. The faces are drawn under the matrix current at the call, and the list must hold no null.
void VFaceDrawer::DrawOutlineHighlight(const std::list<VPrsFace*>& faces, VRenderContext& context, bool silhouette)
{
    m_context = &context;
    glEnableClientState(GL_VERTEX_ARRAY);
    OutlinePasses(
        [&faces](auto draw) {
            for (VPrsFace* face : faces) {
                FaceArrays(*face);
                draw(*face);
            }
        },
        silhouette);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void VEdgeDrawer::Begin(VPrsEdge& edge, VRenderContext& context)
{
    m_edge = &edge;
    m_context = &context;
    // Without this the edge colour would be replaced by the result of lighting.
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, edge.PointBuffer().data());
    glLineWidth(context.Style().GetLineWidth());
}

void VEdgeDrawer::Draw()
{
    Colour(m_context->Style().GetEdgeColor());
    // The buffer holds x, y, z per point, so 9 floats make three points and a strip of two
    // segments.
    const GLsizei points = static_cast<GLsizei>(m_edge->PointBuffer().size() / 3);
    if (points > 0)
        glDrawArrays(GL_LINE_STRIP, 0, points);
}

// Lighting goes on and the width to 1 whatever they were before Begin.
void VEdgeDrawer::End()
{
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
    m_edge = nullptr;
}

VBBoxDrawer::VBBoxDrawer() : m_vertices{}
{
    // Four corner numbers a side, in the order min z, min x, max z, max x, max y, min y. They
    // refer to the corner order in SetBox, so the two tables must change together.
    static const unsigned quads[24] = {0, 1, 2, 3, 6, 5, 1, 0, 7, 4, 5, 6, 3, 2, 4, 7, 4, 2, 1, 5, 6, 0, 3, 7};
    for (int i = 0; i < 24; ++i)
        m_indices[i] = quads[i];
}

bool VBBoxDrawer::SetBox(const VMath::AxisAlignedBox& box)
{
    if (!box.isFinite())
        return false;
    m_box = box;
    const VMath::Vector3& a = box.getMinimum();
    const VMath::Vector3& b = box.getMaximum();
    // For a box from (0, 0, 0) to (1, 2, 3), corner 4 is (1, 2, 3) and corner 6 is (0, 0, 3).
    const double corners[8][3] = {{a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z},
                                  {b.x, b.y, b.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}, {b.x, a.y, b.z}};
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k)
            m_vertices[i * 3 + k] = static_cast<float>(corners[i][k]);
    return true;
}

// The polygon mode is left to the caller; DrawBBox sets line mode first, which turns the quads
// into a wire box.
void VBBoxDrawer::DrawQuads() const
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, m_vertices);
    glDrawElements(GL_QUADS, 24, GL_UNSIGNED_INT, m_indices);
    glDisableClientState(GL_VERTEX_ARRAY);
}

VShapeDrawer::VShapeDrawer()
    : m_faceDrawer(new VFaceDrawer), m_edgeDrawer(new VEdgeDrawer), m_boxDrawer(new VBBoxDrawer)
{
}

VShapeDrawer::~VShapeDrawer() = default;

void VShapeDrawer::DrawFace(VPrsFace& face, VRenderContext& context)
{
    m_faceDrawer->Begin(face, context);
    m_faceDrawer->DrawByMode(context.GetRenderMode());
    m_faceDrawer->End();
}

void VShapeDrawer::DrawEdge(VPrsEdge& edge, VRenderContext& context)
{
    m_edgeDrawer->Begin(edge, context);
    m_edgeDrawer->Draw();
    m_edgeDrawer->End();
}

// Goes through the virtual DrawFace, so a subclass that overrides it changes lists as well.
void VShapeDrawer::DrawFaces(std::list<VPrsFace*>& faces, VRenderContext& context)
{
    for (VPrsFace* face : faces)
        DrawFace(*face, context);
}

void VShapeDrawer::DrawEdges(std::list<VPrsEdge*>& edges, VRenderContext& context)
{
    for (VPrsEdge* edge : edges)
        DrawEdge(*edge, context);
}

void VShapeDrawer::DrawBBox(const VMath::AxisAlignedBox& box, VRenderContext&)
{
    if (!m_boxDrawer->SetBox(box))
        return;
    glDisable(GL_LIGHTING);
    glColor3f(0.0f, 1.0f, 0.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    m_boxDrawer->DrawQuads();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void VShapeDrawer::DrawImage(VPrsImage* image, VRenderContext& context)
{
    if (!image)
        return;
    glEnable(GL_TEXTURE_2D);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    if (!image->GetFile().empty()) {
        VRenderDeviceGL* device = context.Device();
        // A result of 0 counts as a failed load: the image is skipped, and both enables above are
        // undone before leaving.
        if (!device || device->BindTexture(image->GetFile()) == 0) {
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_COLOR_MATERIAL);
            return;
        }
    } else {
        // Not the texture some earlier image left bound: the plain colour.
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_TEXTURE_2D);
    }
    const double w = image->GetWidth(), h = image->GetHeight();
    Colour(image->GetColor());
    glBegin(GL_QUADS);
    // Texture row 0 goes to the top edge. For a 4 by 2 image, (0, 0) lands on (0, 2, 0) and (1, 1)
    // on (4, 0, 0).
    glTexCoord2d(0.0, 0.0);
    glVertex3d(0.0, h, 0.0);
    glTexCoord2d(1.0, 0.0);
    glVertex3d(w, h, 0.0);
    glTexCoord2d(1.0, 1.0);
    glVertex3d(w, 0.0, 0.0);
    glTexCoord2d(0.0, 1.0);
    glVertex3d(0.0, 0.0, 0.0);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_COLOR_MATERIAL);
}

void VShapeDrawer::DrawVertex(VPrsVertex& vertex, VRenderContext&)
{
    glDisable(GL_LIGHTING);
    glPointSize(4.0f);
    glColor3f(1.0f, 0.0f, 0.0f);
    const VMath::Vector3& p = vertex.GetVertex();
    glBegin(GL_POINTS);
    glVertex3d(p.x, p.y, p.z);
    glEnd();
    glPointSize(1.0f);
    glEnable(GL_LIGHTING);
}

}  // namespace Ostrel
