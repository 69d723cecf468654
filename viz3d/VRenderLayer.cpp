/*
 * Draws the layers of a scene, each with its own OpenGL state, and leaves the nodes to the scene's
 * node manager, which picks them by layer id. The model layer loads the camera and lights, draws
 * the working plane and grid, then its nodes. Transparent shapes set aside in the context are
 * drawn by the widgets layer, which therefore has to follow the layers that queue them and relies
 * on the view matrix they leave. The background and foreground layers load matrices of their own
 * and restore the old ones through a VRenderStateSaver.
 */
#include "viz3d/VRenderLayer.h"

#include <GL/glew.h>

#include "core/math/Quaternion.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VRenderStateSaver.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VTransparentItem.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VLight.h"
#include "vizdb/VPrsShape.h"
#include "vizdb/VRenderSettings.h"
#include "vizdb/VRenderStyle.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

namespace {

void Colour(const VMath::ColourValue& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

void Line(const VMath::Vector3& a, const VMath::Vector3& b)
{
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
}

// Without a viewport the factor is 1, so sizes are taken as they are.
double ViewportScale(const VRenderContext& context)
{
    return context.Viewport() ? context.Viewport()->GetScale() : 1.0;
}

// The triad of the working plane and the grid: the arrows at the viewport's scale, or without the stock
// shapes axis lines from -L/2 to L, L = 50 pixels.
void DrawTriad(VAxisWidget& triad, VRenderContext& context)
{
    if (triad.IsValid()) {
        const VMath::Vector3 scale = triad.GetScale();
        // The scale is put back after drawing; otherwise the factor would build up, 0.5 in the
        // first frame and 0.25 in the second.
        triad.Scale(scale * ViewportScale(context));
        triad.Render(context);
        triad.Scale(scale);
        // Both branches end with the depth test off and lighting on, so whatever is drawn next has
        // to set the flags it needs.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        return;
    }
    // With a viewport scale of 0.2, l is 10 and each axis line runs from -5 to 10.
    const double l = 50.0 * ViewportScale(context);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    glColor4f(1.0f, 0.0f, 0.0f, 0.5f);
    Line(VMath::Vector3(-l / 2, 0, 0), VMath::Vector3(l, 0, 0));
    glColor4f(0.0f, 1.0f, 0.0f, 0.5f);
    Line(VMath::Vector3(0, -l / 2, 0), VMath::Vector3(0, l, 0));
    glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
    Line(VMath::Vector3(0, 0, -l / 2), VMath::Vector3(0, 0, l));
    glEnd();
    glLineWidth(1.0f);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

}  // namespace

VRenderNodeManager* VRenderLayer::NodeManager() const
{
    return m_scene.GetRenderItemManager();
}

void VRenderLayer::Render(VRenderContext& context)
{
    if (VRenderNodeManager* nodes = NodeManager())
        nodes->RenderLayer(context, m_id);
}

int VRenderLayer::Select(VSelectContext& context)
{
    VRenderNodeManager* nodes = NodeManager();
    // A scene without a node manager gives no hits.
    return nodes ? nodes->SelectLayer(context, m_id) : 0;
}

void VRenderLayerBackground::Render(VRenderContext& context)
{
    VRenderDeviceGL& device = *context.Device();
    VRenderStateSaver saver(device, VRenderStateSaver::SAVE_PROJECTION | VRenderStateSaver::SAVE_VIEW);
    // With both matrices at identity, vertices are given directly in clip space, and -1 to 1 fills
    // the viewport whatever the camera does.
    device.SetProjectionMatrix(VMath::Matrix4::IDENTITY);
    device.SetViewMatrix(VMath::Matrix4::IDENTITY);
    glDisable(GL_LIGHTING);
    // With the test off no depth is written either, so the background cannot hide what is drawn
    // later.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const VRenderSettings& settings = TSingleton<VRenderSettings>::Instance();
    // Two quads share the middle edge. The middle colour stays current for four vertices, the top
    // of the first quad and the bottom of the second, so the gradient runs on without a step.
    glBegin(GL_QUADS);
    Colour(settings.GetBackgroundBottom());
    glVertex2d(-1.0, -1.0);
    glVertex2d(1.0, -1.0);
    Colour(settings.GetBackgroundMiddle());
    glVertex2d(1.0, 0.0);
    glVertex2d(-1.0, 0.0);
    glVertex2d(-1.0, 0.0);
    glVertex2d(1.0, 0.0);
    Colour(settings.GetBackgroundTop());
    glVertex2d(1.0, 1.0);
    glVertex2d(-1.0, 1.0);
    glEnd();
}

void VDrawPlaneItem::Render(VRenderContext& context)
{
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPushMatrix();
    const VMath::Plane& plane = m_plane.GetPlane();
    VMath::Vector3 normal = plane.normal;
    // A unit normal along +Z needs no turn, and one too short to normalise leaves the grid in the
    // XY plane.
    if (normal != VMath::Vector3::UNIT_Z || plane.d != 0.0) {
        // X is the fallback axis: a normal of -Z turns the lines over about X, never about a zero axis.
        if (normal.normalise() > 1e-8) {
            const VMath::Quaternion turn = VMath::Vector3::UNIT_Z.getRotationTo(normal, VMath::Vector3::UNIT_X);
            const VMath::Matrix4 rotation(turn);
            // Matrix4 is row-major, so its transpose is what glMultMatrixd reads.
            glMultMatrixd(&rotation.transpose()[0][0]);
        }
    }
    const double s = m_plane.GetSpacing();
    // m counts the lines on either side of the centre along Y, a those along X. With s = 10, m = 2
    // and a = 3, five lines at y = -20 to 20 reach from x = -30 to 30, and seven cross them.
    const int m = m_plane.GetFirstHalfCount();
    const int a = m_plane.GetSecondHalfCount();
    const VRenderSettings& settings = TSingleton<VRenderSettings>::Instance();
    glBegin(GL_LINES);
    for (int i = -m; i <= m; ++i) {
        // Every fifth line from the centre is major. The remainder of -5 is 0 as well, so both
        // halves match.
        Colour(i % 5 == 0 ? settings.GetMajorLineColor() : settings.GetMinorLineColor());
        Line(VMath::Vector3(-a * s, i * s, 0), VMath::Vector3(a * s, i * s, 0));
    }
    for (int j = -a; j <= a; ++j) {
        Colour(j % 5 == 0 ? settings.GetMajorLineColor() : settings.GetMinorLineColor());
        Line(VMath::Vector3(j * s, m * s, 0), VMath::Vector3(j * s, -m * s, 0));
    }
    glEnd();
    glDisable(GL_BLEND);
    // The width cannot change between glBegin and glEnd, hence a second batch. These centre lines
    // lie on grid lines already drawn, and show because the device lets equal depth pass.
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    glColor4f(0.7f, 0.5f, 0.5f, 0.5f);
    Line(VMath::Vector3(-a * s, 0, 0), VMath::Vector3(a * s, 0, 0));
    glColor4f(0.5f, 0.7f, 0.5f, 0.5f);
    Line(VMath::Vector3(0, m * s, 0), VMath::Vector3(0, -m * s, 0));
    glEnd();
    glLineWidth(1.0f);
    glPopMatrix();
    // After the pop, so the turn into the plane does not apply to the triad.
    DrawTriad(m_triad, context);
}

void VDrawGrid3dItem::Render(VRenderContext& context)
{
    if (!m_grid.IsShow())
        return;
    int nx = 1, ny = 1, nz = 1;
    m_grid.GetDimension(nx, ny, nz);
    const VMath::Vector3& o = m_grid.GetOrigin();
    const VMath::Vector3& d = m_grid.GetStep();
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    // Three sets of lines, along X, then Z, then Y, one through every grid point of the face they
    // start from. A grid of 2 by 2 by 2 cells has 3 * 3 = 9 in each direction, 27 in all.
    for (int c = 0; c <= ny; ++c)
        for (int k = 0; k <= nz; ++k)
            Line(VMath::Vector3(o.x, o.y + c * d.y, o.z + k * d.z),
                 VMath::Vector3(o.x + nx * d.x, o.y + c * d.y, o.z + k * d.z));
    for (int c = 0; c <= nx; ++c)
        for (int k = 0; k <= ny; ++k)
            Line(VMath::Vector3(o.x + c * d.x, o.y + k * d.y, o.z),
                 VMath::Vector3(o.x + c * d.x, o.y + k * d.y, o.z + nz * d.z));
    for (int c = 0; c <= nx; ++c)
        for (int k = 0; k <= nz; ++k)
            Line(VMath::Vector3(o.x + c * d.x, o.y, o.z + k * d.z),
                 VMath::Vector3(o.x + c * d.x, o.y + ny * d.y, o.z + k * d.z));
    glEnd();
    DrawTriad(m_triad, context);
}

void VRenderLayerModel::Render(VRenderContext& context)
{
    VRenderDeviceGL& device = *context.Device();
    // The camera first, so the lights are placed in world space and do not lag a frame behind it.
    device.SetProjectionMatrix(context.Camera()->GetProjectionMatrix());
    // Also the matrix the plane, the grid and the nodes are drawn under, since each of them
    // multiplies onto it.
    device.SetViewMatrix(context.Camera()->GetViewMatrix());
    const GLfloat ambient[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    device.SetLight(0, VLight());
    VLight back;
    // With w = 1 this is a point light, but so far away that its rays are nearly parallel across a
    // model of ordinary size.
    back.SetPosition(VMath::Vector4(-100000.0, -100000.0, -100000.0, 1.0));
    device.SetLight(1, back);

    if (TSingleton<VRenderSettings>::Instance().IsShowWorkplane())
        m_plane.Render(context);
    m_grid.Render(context);

    // Set after the plane and the grid, because they switch lighting off and their triad leaves
    // the depth test off.
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // The colour sets the diffuse part only, as the face drawer leaves it, so the first frame is lit
    // as every later one.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    // Enabled after the mode is chosen: enabling copies the current colour into the selected
    // material parts at once, and by default those include the ambient part.
    glEnable(GL_COLOR_MATERIAL);
    VRenderLayer::Render(context);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void VRenderLayerTemporary::Render(VRenderContext& context)
{
    VRenderStyle& style = context.Style();
    // A copy, since style refers to the context's own object, which later layers go on using.
    const VRenderStyle saved = style;
    style.SetFaceColor(VMath::ColourValue(1.0f, 0.0f, 0.0f, 1.0f));
    style.SetEdgeColor(VMath::ColourValue(0.0f, 1.0f, 0.0f, 1.0f));
    VRenderLayer::Render(context);
    style = saved;
}

void VRenderLayerWidgets::Render(VRenderContext& context)
{
    // The flag is added for the queued shapes and taken off again before the layer's own nodes are
    // drawn.
    const unsigned mode = context.SetRenderMode(context.GetRenderMode() | RENDER_MODE_TRANSPARENT);
    for (VTransparentItem* item : context.GetTransparentItems()) {
        glPushMatrix();
        // The instances that enclosed the shape are no longer on the matrix stack, so their
        // product, kept with the item, is multiplied onto the view. It is in OpenGL layout already
        // and needs no transpose.
        glMultMatrixd(&item->GetWorldMatrix()[0][0]);
        VDrawShapeVisitor visitor(context);
        item->GetShape()->SelfVisit(&visitor);
        glPopMatrix();
    }
    context.SetRenderMode(mode);
    VRenderLayer::Render(context);
}

void VRenderLayerSelection::Render(VRenderContext& context)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    VRenderStyle& style = context.Style();
    const VRenderStyle saved = style;
    const unsigned mode = context.SetRenderMode(context.GetRenderMode() | RENDER_MODE_SELECTED | RENDER_MODE_SHADED);
    style.SetFaceColor(VRenderStyle::SelectedFaceColor);
    style.SetEdgeColor(VRenderStyle::SelectedEdgeColor);
    for (VSelectedItem* item : m_selected)
        item->Render(context);
    // Built from the saved mode, so the selected flag of the first pass does not carry over.
    // Hovered items come second, and one that is also selected ends in the hover colours where the
    // depths are equal.
    context.SetRenderMode(mode | RENDER_MODE_HOVER | RENDER_MODE_SHADED);
    style.SetFaceColor(VRenderStyle::DynamicFaceColor);
    style.SetEdgeColor(VRenderStyle::DynamicEdgeColor);
    for (VSelectedItem* item : m_hover)
        item->Render(context);
    // Puts back the two colours this layer changed.
    style.SetFaceColor(saved.GetFaceColor());
    style.SetEdgeColor(saved.GetEdgeColor());
    context.SetRenderMode(mode);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
}

void VRenderLayerForeground::Render(VRenderContext& context)
{
    VRenderDeviceGL& device = *context.Device();
    VRenderStateSaver saver(device, VRenderStateSaver::SAVE_ALL);
    VViewport corner;
    // 100 by 100 pixels, 10 in from the lower left corner, as OpenGL counts from there.
    corner.Reset(10, 10, 100, 100);
    device.SetViewport(corner);
    // 200 units across 100 pixels make two units a pixel, so an axis of 90 units is at most 45
    // pixels long at every zoom.
    device.SetProjectionMatrix(GrphUtil::OrthographicProjection(-100, 100, -100, 100, 0, 200));
    const VCamera& camera = *context.Camera();
    VMath::Vector3 direction = camera.Direction();
    direction.normalise();
    VMath::Vector3 up = camera.Up();
    up.normalise();
    // The eye sits 100 units from the origin, in the middle of the depth range of 0 to 200. Only
    // the camera's orientation enters, so the triad turns with the view but does not move with it.
    device.SetViewMatrix(GrphUtil::LookAtMatrix(direction * 100.0, VMath::Vector3::ZERO, up));

    if (m_triad.IsValid()) {
        m_triad.Render(context);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        glColor3f(1.0f, 0.0f, 0.0f);
        Line(VMath::Vector3::ZERO, VMath::Vector3(90, 0, 0));
        glColor3f(0.0f, 1.0f, 0.0f);
        Line(VMath::Vector3::ZERO, VMath::Vector3(0, 90, 0));
        glColor3f(0.0f, 0.0f, 1.0f);
        Line(VMath::Vector3::ZERO, VMath::Vector3(0, 0, 90));
        glEnd();
        glLineWidth(1.0f);
    }

    // Set for the labels whichever branch ran, as drawing the triad may leave other flags.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    const VMath::Vector3 right = camera.Right();
    // Colours are 0x00BBGGRR, so x is red, y green and z blue, like the axis lines above. Each
    // label stands at 80, just short of the line's end at 90.
    const struct {
        const wchar_t* text;
        VMath::Vector3 at;
        unsigned long colour;
    } labels[] = {{L"x", VMath::Vector3(80, 0, 0), 0x0000FF},
                  {L"y", VMath::Vector3(0, 80, 0), 0x00FF00},
                  {L"z", VMath::Vector3(0, 0, 80), 0xFF0000}};
    for (const auto& label : labels) {
        // Facing the camera: its right, up and direction as the columns, scaled to 30 units an em.
        const VMath::Matrix4 face(right.x * 30, up.x * 30, direction.x * 30, label.at.x,
                                  right.y * 30, up.y * 30, direction.y * 30, label.at.y,
                                  right.z * 30, up.z * 30, direction.z * 30, label.at.z,
                                  0, 0, 0, 1);
        // Each label starts again from the view matrix; without the push and pop the second would
        // be placed relative to the first.
        glPushMatrix();
        glMultMatrixd(&face.transpose()[0][0]);
        device.DrawGlyph(label.text, label.colour);
        glPopMatrix();
    }
}

}  // namespace Ostrel
