/*
 * Draws annotations: text glyphs, plain line segments, and a length dimension built from both.
 * Text goes through the device's DrawGlyph under a matrix that either faces the camera or is the
 * node's transform. A dimension works in two stages: Update computes the lines, the text position
 * and the value string, and Render only draws those results, so a changed point shows after the
 * next Update.
 */
#include "viz3d/VTextItem.h"

#include <GL/glew.h>

#include <algorithm>
#include <locale>
#include <sstream>

#include "core/math/Math.h"
#include "core/math/Quaternion.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "vizdb/VCamera.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

namespace {

// Packs red into the lowest byte and drops alpha: (1, 0.5, 0) gives 255, 128 and 0, that is
// 0x0080FF. The clamp keeps a channel above 1 from spilling into its neighbour.
unsigned long ColorRef(const VMath::ColourValue& c)
{
    const auto byte = [](float v) {
        return static_cast<unsigned long>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

double ViewportScale(const VRenderContext& context)
{
    return context.Viewport() ? context.Viewport()->GetScale() : 1.0;
}

}  // namespace

VMath::Matrix4 VTextItem::FacingMatrix(const VRenderContext& context, const VMath::Vector3& at, double scale)
{
    const VCamera* camera = context.Camera();
    const VMath::Vector3 r = (camera ? camera->Right() : VMath::Vector3::UNIT_X) * scale;
    const VMath::Vector3 u = (camera ? camera->Up() : VMath::Vector3::UNIT_Y) * scale;
    const VMath::Vector3 d = (camera ? camera->Direction() : VMath::Vector3::UNIT_Z) * scale;
    // Written row by row, with the point in the fourth column; the transpose then lays the columns
    // out one after another, as OpenGL reads them. Without a camera the world axes stand in.
    const VMath::Matrix4 m(r.x, u.x, d.x, at.x, r.y, u.y, d.y, at.y, r.z, u.z, d.z, at.z, 0, 0, 0, 1);
    return m.transpose();
}

void VTextItem::Render(VRenderContext& context)
{
    if (m_text.empty())
        return;
    VMath::Matrix4 world;
    glPushMatrix();
    if (m_billboard) {
        const double s = m_autoScale ? ViewportScale(context) : 1.0;
        context.MultMatrix(FacingMatrix(context, GetPosition(), 1.0), true, &world);
        // With a node scale of 12 and a viewport scale of 0.5, the glyphs are 6 units high. The
        // scale is a second matrix because FacingMatrix takes one factor for all axes; that call
        // gets no &world, so what the first one stored is kept for WorldMatrix.
        const VMath::Vector3 scale = GetScale() * s;
        context.MultMatrix(VMath::Matrix4::getScale(scale).transpose(), true);
    } else {
        context.MultMatrix(GetTransform().transpose(), true, &world);
    }
    doRender(context);
    context.WorldMatrix(world);
    glPopMatrix();
}

void VTextItem::doRender(VRenderContext& context)
{
    if (VRenderDeviceGL* device = context.Device())
        device->DrawGlyph(m_text.c_str(), ColorRef(m_colour));
}

void VPrmLine::Render(VRenderContext&)
{
    const VMath::ColourValue& c = GetEdgeColor();
    glColor4f(c.r, c.g, c.b, c.a);
    glBegin(GL_LINES);
    glVertex3d(m_start.x, m_start.y, m_start.z);
    glVertex3d(m_end.x, m_end.y, m_end.z);
    glEnd();
}

VLengthDimensionNode::VLengthDimensionNode()
    : m_startLine(new VPrmLine), m_endLine(new VPrmLine), m_dimensionLine(new VPrmLine)
{
    for (VPrmLine* line : {m_startLine, m_endLine, m_dimensionLine})
        line->SetEdgeColor(VMath::ColourValue(0.0f, 0.5f, 0.5f, 1.0f));
}

// The lines are owned through raw pointers, which is why copying is deleted.
VLengthDimensionNode::~VLengthDimensionNode()
{
    delete m_startLine;
    delete m_endLine;
    delete m_dimensionLine;
}

void VLengthDimensionNode::Update()
{
    const VMath::Vector3 d = m_end - m_start;
    // A quarter turn about the normal gives the direction the extension lines take. From (0, 0, 0)
    // to (10, 0, 0) with normal (0, 0, 1), u is (0, 1, 0), the dimension line runs from (0, 6, 0)
    // to (10, 6, 0) and the text sits at (5, 6, 0).
    VMath::Vector3 u = VMath::Quaternion(VMath::Radian(VMath::Math::HALF_PI), m_normal) * d;
    u.normalise();
    m_startLine->SetLine(m_start, m_start + u * 8.0);
    m_endLine->SetLine(m_end, m_end + u * 8.0);
    m_dimensionLine->SetLine(m_start + u * 6.0, m_end + u * 6.0);
    m_textPosition = (m_dimensionLine->GetStartPoint() + m_dimensionLine->GetEndPoint()) * 0.5;
    // A dimension reads the same whatever locale the program runs in.
    std::wostringstream value;
    value.imbue(std::locale::classic());
    // The stream's default precision gives six significant digits, so 1234.5678 reads 1234.57.
    value << m_start.distance(m_end);
    m_value = value.str();
}

void VLengthDimensionNode::Render(VRenderContext& context)
{
    m_startLine->Render(context);
    m_endLine->Render(context);
    m_dimensionLine->Render(context);
    VRenderDeviceGL* device = context.Device();
    // The value is empty until the first Update, so no text is drawn before it.
    if (!device || m_value.empty())
        return;
    glPushMatrix();
    VMath::Matrix4 world;
    context.MultMatrix(VTextItem::FacingMatrix(context, m_textPosition, 20.0 * ViewportScale(context)), true, &world);
    device->DrawGlyph(m_value.c_str(), 0x0000FF);
    context.WorldMatrix(world);
    glPopMatrix();
}

}  // namespace Ostrel
