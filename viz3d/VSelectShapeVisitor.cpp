/*
 * Picks shapes by kind: each OnVisit for a geometric shape passes its level to Pick, which skips
 * the shape, opens it or selects it through two virtual methods. The base class opens a shape with
 * a fresh visitor and adds hits to the context; the hit-test class opens it with itself, so that
 * one map collects the hits of all depths.
 */
#include "viz3d/VSelectShapeVisitor.h"

#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

namespace Ostrel {

void VSelectShapeVisitor::Pick(VPrsShape* shape, unsigned level)
{
    VMath::AxisAlignedBox box = shape->GetBBox();
    // The ray is in world space, so the shape's box has to be brought there before the test.
    box.transformAffine(m_context->WorldMatrix());
    const std::pair<bool, double> hit = m_context->OnTestBBox(box);
    if (!hit.first)
        return;
    // The whole word is compared, low bits included. With 49 a compound (16) is opened and a solid
    // (64) selected; with 65 the solid is opened too and its faces (128) are selected.
    if (level < m_context->GetSelectMode())
        OpenShape(shape);
    else
        SelectShape(shape, hit);
}

void VSelectShapeVisitor::OpenShape(VPrsShape* shape)
{
    // The children meet the base SelectShape, so a subclass that records hits its own way must
    // override OpenShape as well.
    VSelectShapeVisitor children(*m_context);
    shape->Visit(&children);
    m_count += children.GetCount();
}

void VSelectShapeVisitor::SelectShape(VPrsShape* shape, const std::pair<bool, double>& hit)
{
    m_context->AddItem(new VSelectedShape(nullptr, shape, hit.second));
    ++m_count;
}

bool VSelectShapeVisitor::OnVisit(VPrsImage*)
{
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsVertex* vertex)
{
    Pick(vertex, SELECT_LEVEL_VERTEX);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsEdge* edge)
{
    Pick(edge, SELECT_LEVEL_FACE);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsWire* wire)
{
    Pick(wire, SELECT_LEVEL_FACE);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsFace* face)
{
    Pick(face, SELECT_LEVEL_FACE);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsShell* shell)
{
    Pick(shell, SELECT_LEVEL_SOLID);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsSolid* solid)
{
    Pick(solid, SELECT_LEVEL_SOLID);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsCompSolid* compsolid)
{
    Pick(compsolid, SELECT_LEVEL_COMPOUND);
    return true;
}

bool VSelectShapeVisitor::OnVisit(VPrsCompound* compound)
{
    Pick(compound, SELECT_LEVEL_COMPOUND);
    return true;
}

void VHitTestShapeVisitor::SelectShape(VPrsShape* shape, const std::pair<bool, double>& hit)
{
    // Two hits at distance 5 leave one map entry but raise the count by 2.
    m_hits[hit.second] = shape;
    ++m_count;
}

void VHitTestShapeVisitor::OpenShape(VPrsShape* shape)
{
    shape->Visit(this);
}

}  // namespace Ostrel
