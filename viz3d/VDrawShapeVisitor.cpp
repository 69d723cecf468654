/*
 * Turns a tree of shapes into calls to the context's drawer. Images, vertices, edges and faces are
 * drawn directly, while containers pass their children to a new visitor on the same context. A
 * shape that is set aside as transparent is not walked any further, so its children wait with it
 * for the later pass. The visitor keeps only a pointer to the context, which must outlive it.
 */
#include "viz3d/VDrawShapeVisitor.h"

#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VShapeDrawer.h"
#include "viz3d/VTransparentItem.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsSolidShapeVisitor.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

namespace Ostrel {

bool VDrawShapeVisitor::SetAside(VPrsShape* shape)
{
    // In the transparent pass setting a shape aside again would mean it is never drawn, and the
    // highlight passes draw at once too. Mode 0x101, for example, shares bit 0x100 with the mask,
    // so the shape is drawn now.
    const unsigned mode = m_context->GetRenderMode();
    if (mode & (RENDER_MODE_TRANSPARENT | RENDER_MODE_SELECTED | RENDER_MODE_HOVER))
        return false;
    if (!shape->IsTransparent())
        return false;
    // An instance that isn't transparent overrides the shape's own setting; without an instance
    // status the shape alone decides.
    const VItemStatus* instance = m_context->GetInstanceStatus();
    if (instance && !instance->IsTransparent())
        return false;
    // The world matrix is recorded now because the context will have moved on to other placements
    // when the item is drawn.
    m_context->AddTransparentItem(new VTransparentItem(shape, m_context->WorldMatrix()));
    return true;
}

void VDrawShapeVisitor::VisitChildren(VPrsShape* shape)
{
    VDrawShapeVisitor children(*m_context);
    shape->Visit(&children);
}

bool VDrawShapeVisitor::OnVisit(VPrsImage* image)
{
    m_context->Drawer().DrawImage(image, *m_context);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsVertex* vertex)
{
    m_context->Drawer().DrawVertex(*vertex, *m_context);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsEdge* edge)
{
    m_context->Drawer().DrawEdge(*edge, *m_context);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsWire* wire)
{
    VisitChildren(wire);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsFace* face)
{
    if (!SetAside(face))
        m_context->Drawer().DrawFace(*face, *m_context);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsShell* shell)
{
    if (!SetAside(shell))
        VisitChildren(shell);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsSolid* solid)
{
    // Comes before the outline test, so a transparent solid is set aside even in outline mode.
    if (SetAside(solid))
        return true;
    const unsigned mode = m_context->GetRenderMode();
    if (mode & RENDER_MODE_OUTLINE) {
        VPrsSolidShapeVisitor collector;
        // The outline needs the solid's faces together in one call, which replaces the walk
        // through its children. Mode 0x14 also passes true for the silhouette, mode 0x10 passes
        // false.
        collector.Collect(solid);
        m_context->Drawer().FaceDrawer().DrawOutlineHighlight(collector.GetFaces(), *m_context,
                                                              (mode & RENDER_MODE_SILHOUETTE) != 0);
        return true;
    }
    VisitChildren(solid);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsCompSolid* compsolid)
{
    if (!SetAside(compsolid))
        VisitChildren(compsolid);
    return true;
}

bool VDrawShapeVisitor::OnVisit(VPrsCompound* compound)
{
    if (!SetAside(compound))
        VisitChildren(compound);
    return true;
}

}  // namespace Ostrel
