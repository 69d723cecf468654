/*
 * Draws and hit-tests arrows for single axes and the triad that groups three of them. An arrow
 * places two stock shapes with matrices worked out from its lengths and radii, so these must be
 * rebuilt when a dimension changes. The triad owns its arrows, merges their turned boxes into its
 * own and passes drawing and hit tests on to them. Both drawing and hit testing put the context's
 * state back as they found it.
 */
#include "viz3d/VArrowWidget.h"

#include <GL/glew.h>

#include <algorithm>

#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VPrimitiveFactory.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VSelectContext.h"
#include "vizdb/VPrsShape.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

VArrowWidget::VArrowWidget()
{
    UpdateWidget();
}

// The caller owns the arrow, but not the shapes in it.
VArrowWidget* VArrowWidget::Create(long id)
{
    if (id != STOCK_AXIS_X && id != STOCK_AXIS_Y && id != STOCK_AXIS_Z)
        return nullptr;
    auto* arrow = new VArrowWidget;
    arrow->SetId(id);
    VPrimitiveFactory& factory = TSingleton<VPrimitiveFactory>::Instance();
    arrow->SetHeadShape(factory.GetCone());
    arrow->SetPoleShape(factory.GetCylinder());
    // A turn of 90 degrees about Y takes +Z to +X, and one of -90 about X takes it to +Y. The Z
    // arrow needs no turn.
    if (id == STOCK_AXIS_X)
        arrow->Rotation(VMath::Vector3(0.0, 90.0, 0.0));
    else if (id == STOCK_AXIS_Y)
        arrow->Rotation(VMath::Vector3(-90.0, 0.0, 0.0));
    return arrow;
}

void VArrowWidget::UpdateWidget()
{
    // The scale applies first, then the shift to the pole's end. With the default sizes the box
    // reaches from z = 0 to 39 (30 + 9) and 3 to each side, the larger of the two radii.
    m_headMatrix = (VMath::Matrix4::getTrans(0.0, 0.0, m_poleLength) *
                    VMath::Matrix4::getScale(m_headRadius, m_headRadius, m_headLength))
                       .transpose();
    m_poleMatrix = VMath::Matrix4::getScale(m_poleRadius, m_poleRadius, m_poleLength).transpose();
    const double r = std::max(m_headRadius, m_poleRadius);
    SetBBox(VMath::AxisAlignedBox(-r, -r, 0.0, r, r, m_headLength + m_poleLength));
}

// The context keeps a world matrix beside OpenGL's matrix stack, so both are put back; otherwise
// the pole would be drawn with the head's placement on top of its own.
void VArrowWidget::DrawPart(VPrsShape* shape, const VMath::Matrix4& matrix, VRenderContext& context)
{
    glPushMatrix();
    VMath::Matrix4 world;
    context.MultMatrix(matrix, true, &world);
    VDrawShapeVisitor visitor(context);
    shape->SelfVisit(&visitor);
    context.WorldMatrix(world);
    glPopMatrix();
}

void VArrowWidget::doRender(VRenderContext& context)
{
    if (!IsValid())
        return;
    // The value 1 is RENDER_MODE_SHADED; the mode returned is the one to restore at the end.
    const unsigned mode = context.SetRenderMode(1);
    const VMath::ColourValue face = context.Style().GetFaceColor();
    const long id = GetId();
    context.Style().SetFaceColor(id == STOCK_AXIS_Y   ? VMath::ColourValue(0.0f, 1.0f, 0.0f, 1.0f)
                                 : id == STOCK_AXIS_Z ? VMath::ColourValue(0.0f, 0.0f, 1.0f, 1.0f)
                                                      : VMath::ColourValue(1.0f, 0.0f, 0.0f, 1.0f));
    DrawPart(m_head, m_headMatrix, context);
    DrawPart(m_pole, m_poleMatrix, context);
    context.Style().SetFaceColor(face);
    context.SetRenderMode(mode);
}

int VArrowWidget::doSelect(VSelectContext& context)
{
    if (!m_head)
        return 0;
    const VMath::Matrix4 world = context.WorldMatrix();
    // The stored matrix is in OpenGL's layout, so it is transposed back before it joins the world
    // matrix.
    context.WorldMatrix(world * m_headMatrix.transpose());
    VMath::AxisAlignedBox box = m_head->GetBBox();
    box.transformAffine(context.WorldMatrix());
    const bool hit = context.OnTestBBox(box).first;
    context.WorldMatrix(world);
    return hit ? 1 : 0;
}

VAxisWidget::VAxisWidget()
    : m_arrows{VArrowWidget::Create(STOCK_AXIS_X), VArrowWidget::Create(STOCK_AXIS_Y),
               VArrowWidget::Create(STOCK_AXIS_Z)}
{
    // With the default sizes each arrow covers 0 to 39 along its axis and -3 to 3 across it, so
    // the merged box runs from -3 to 39 on all three axes.
    VMath::AxisAlignedBox box;
    for (VArrowWidget* arrow : m_arrows) {
        VMath::AxisAlignedBox placed = arrow->GetBBox();
        placed.transformAffine(arrow->GetTransform());
        box.merge(placed);
    }
    SetBBox(box);
}

VAxisWidget::~VAxisWidget()
{
    for (VArrowWidget* arrow : m_arrows)
        delete arrow;
}

bool VAxisWidget::IsValid() const
{
    for (const VArrowWidget* arrow : m_arrows)
        if (!arrow || !arrow->IsValid())
            return false;
    return true;
}

void VAxisWidget::doRender(VRenderContext& context)
{
    for (VArrowWidget* arrow : m_arrows)
        arrow->Render(context);
}

int VAxisWidget::doSelect(VSelectContext& context)
{
    for (VArrowWidget* arrow : m_arrows)
        if (int hit = arrow->Select(context); hit > 0)
            return hit;
    return 0;
}

}  // namespace Ostrel
