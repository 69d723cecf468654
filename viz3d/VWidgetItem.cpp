/*
 * Draws and picks flat widgets in window pixels. Render and Select in the base class set up the
 * pixel projection and the pick ray, then call the virtual doRender and doSelect, which do the
 * widget's own work. A pane passes both on to its children; buttons skip the set-up and run inside
 * their pane's. Hover state, changed by the mouse events, decides which colours GetColorA and
 * GetColorB return to the drawing code.
 */
#include "viz3d/VWidgetItem.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderStateSaver.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

namespace {

void Colour(const VMath::ColourValue& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

}  // namespace

void VWidgetItem::SetSize(const VMath::Vector2& position, const VMath::Vector2& size)
{
    // The depth of 1 gives the pick ray, which starts at z 1000 and runs down, a solid to meet.
    SetBBox(VMath::AxisAlignedBox(position.x, position.y, 0.0, position.x + size.x, position.y + size.y, 1.0));
}

void VWidgetItem::Render(VRenderContext& context)
{
    VRenderDeviceGL* device = context.Device();
    const VViewport* viewport = context.Viewport();
    if (!device || !viewport)
        return;
    // Lives until doRender has returned, so children drawn from there still have the pixel
    // projection.
    VRenderStateSaver saver(*device, VRenderStateSaver::SAVE_PROJECTION | VRenderStateSaver::SAVE_VIEW);
    device->SetProjectionMatrix(
        GrphUtil::OrthographicProjection(0, viewport->GetWidth(), 0, viewport->GetHeight(), 0, 10000));
    device->SetViewMatrix(VMath::Matrix4::IDENTITY);
    doRender(context);
}

int VWidgetItem::Select(VSelectContext& context)
{
    const VViewport* viewport = context.Viewport();
    if (!viewport)
        return 0;
    const VMath::Ray previous = context.GetRay();
    const VMath::Vector2& mouse = context.GetMousePt();
    // Mouse y counts down from the top while widgets count up from the bottom: in a view 600 high,
    // mouse y 10 becomes 590.
    context.SetRay(VMath::Ray(VMath::Vector3(mouse.x, viewport->GetHeight() - mouse.y, 1000.0),
                              VMath::Vector3::NEGATIVE_UNIT_Z));
    const int count = doSelect(context);
    // The context is shared, so its own ray goes back for the items picked after this widget.
    context.SetRay(previous);
    return count;
}

VMath::ColourValue VWidgetItem::GetColorA() const
{
    return m_hover ? HoverColorA() : m_colourA;
}

VMath::ColourValue VWidgetItem::GetColorB() const
{
    return m_hover ? HoverColorB() : m_colourB;
}

void VWidgetItem::OnMouseOver(VEventContext&)
{
    m_hover = true;
}

void VWidgetItem::OnMouseLeave(VEventContext&)
{
    m_hover = false;
}

bool VWidgetItem::OnLButtonClick(VEventContext&)
{
    m_hover = false;
    return true;
}

int VWidgetItem::SelectRectangle(VSelectContext& context)
{
    // A copy, so the transform moves the tested rectangle and not the stored box.
    VMath::AxisAlignedBox box = GetBBox();
    box.transformAffine(GetTransform());
    const std::pair<bool, double> hit = context.OnTestBBox(box);
    if (!hit.first)
        return 0;
    context.AddItem(new VSelectedInstance(this, hit.second));
    return 1;
}

// Colour A along the top edge, colour B along the bottom.
void VWidgetItem::DrawQuad(double x0, double y0, double x1, double y1) const
{
    glBegin(GL_QUADS);
    Colour(GetColorA());
    glTexCoord2d(0.0, 0.0);
    glVertex3d(x0, y1, 0.0);
    glTexCoord2d(1.0, 0.0);
    glVertex3d(x1, y1, 0.0);
    Colour(GetColorB());
    glTexCoord2d(1.0, 1.0);
    glVertex3d(x1, y0, 0.0);
    glTexCoord2d(0.0, 1.0);
    glVertex3d(x0, y0, 0.0);
    glEnd();
}

VWidgetPane::VWidgetPane()
{
    SetSize(VMath::Vector2(0.0, 0.0), VMath::Vector2(200.0, 30.0));
}

// The pane owns its widgets, so a widget must be added to one pane only, and once.
VWidgetPane::~VWidgetPane()
{
    for (VWidgetItem* widget : m_widgets)
        delete widget;
}

void VWidgetPane::AddWidget(VWidgetItem* widget)
{
    if (!widget)
        return;
    m_widgets.push_back(widget);
    widget->SetParent(this);
}

void VWidgetPane::doRender(VRenderContext& context)
{
    const VMath::AxisAlignedBox& box = GetBBox();
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (box.isFinite())
        DrawQuad(box.getMinimum().x, box.getMinimum().y, box.getMaximum().x, box.getMaximum().y);
    // Blending is for the background alone; it goes off before the children are drawn.
    glDisable(GL_BLEND);
    for (VWidgetItem* widget : m_widgets)
        widget->Render(context);
}

// The result is 1 on a hit however many children are hit, since they add themselves to the
// context. A child can be picked only where the pane itself is hit.
int VWidgetPane::doSelect(VSelectContext& context)
{
    if (!SelectRectangle(context))
        return 0;
    for (VWidgetItem* widget : m_widgets)
        widget->Select(context);
    return 1;
}

VWidgetButton::VWidgetButton()
{
    SetSize(VMath::Vector2(20.0, 0.0), VMath::Vector2(30.0, 30.0));
    m_colourA = VMath::ColourValue(0.8f, 0.8f, 0.8f, 1.0f);
}

void VWidgetButton::doRender(VRenderContext& context)
{
    const VMath::AxisAlignedBox& box = GetBBox();
    VRenderDeviceGL* device = context.Device();
    if (!box.isFinite() || !device)
        return;
    glEnable(GL_TEXTURE_2D);
    if (m_texture.empty()) {
        // Texture 0 has no image here, so the quad shows its plain colours instead of a texture
        // left bound by an earlier draw.
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (device->BindTexture(m_texture) == 0) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    DrawQuad(box.getMinimum().x, box.getMinimum().y, box.getMaximum().x, box.getMaximum().y);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

int VWidgetButton::doSelect(VSelectContext& context)
{
    return SelectRectangle(context);
}

VRectangleWidget::VRectangleWidget()
{
    SetSize(VMath::Vector2(0.0, 0.0), VMath::Vector2(200.0, 30.0));
    m_colourA = VMath::ColourValue(1.0f, 0.0f, 0.0f, 1.0f);
    m_colourB = VMath::ColourValue(0.1f, 0.0f, 0.0f, 1.0f);
}

void VRectangleWidget::SetBySceenspace(VMath::Vector2& p1, VMath::Vector2& p2)
{
    // Points (50, 80) and (20, 100) give corner (20, 80) and size (30, 20). The 0.1 minimum keeps
    // a drag that has not moved from collapsing to an empty rectangle.
    m_corner = VMath::Vector2(std::min(p1.x, p2.x), std::min(p1.y, p2.y));
    m_size = VMath::Vector2(std::max(std::abs(p2.x - p1.x), 0.1), std::max(std::abs(p2.y - p1.y), 0.1));
    SetSize(m_corner, m_size);
}

void VRectangleWidget::doRender(VRenderContext& context)
{
    const double h = context.Viewport() ? context.Viewport()->GetHeight() : 0.0;
    const double x0 = m_corner.x, x1 = m_corner.x + m_size.x;
    // Flips the band into the projection's upward y: with a view 600 high, corner y 80 and height
    // 20, it spans 500 to 520. Unlike DrawQuad, colour A is at the bottom edge here.
    const double y0 = h - m_corner.y - m_size.y, y1 = h - m_corner.y;
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    Colour(GetColorA());
    glVertex3d(x0, y0, 0.0);
    glVertex3d(x1, y0, 0.0);
    Colour(GetColorB());
    glVertex3d(x1, y1, 0.0);
    glVertex3d(x0, y1, 0.0);
    glEnd();
    glDisable(GL_BLEND);
}

}  // namespace Ostrel
