// Face gathering for the solid outline.
#include "vizdb/VPrsSolidShapeVisitor.h"

#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"

namespace Ostrel {

// Walks the tree by double dispatch: Collect makes the shape hand itself to the matching OnVisit,
// and containers call Visit to send their children back here. Faces end a branch and are listed as
// plain pointers. The list is not emptied between Collect calls, so results add up.
void VPrsSolidShapeVisitor::Collect(VPrsShape* shape)
{
    if (shape)
        shape->SelfVisit(this);
}

bool VPrsSolidShapeVisitor::OnVisit(VPrsFace* face)
{
    m_faces.push_back(face);
    // False would stop the walk after the first face of a child list.
    return true;
}

bool VPrsSolidShapeVisitor::OnVisit(VPrsShell* shell)
{
    shell->Visit(this);
    return true;
}

bool VPrsSolidShapeVisitor::OnVisit(VPrsSolid* solid)
{
    solid->Visit(this);
    return true;
}

bool VPrsSolidShapeVisitor::OnVisit(VPrsCompSolid* compsolid)
{
    compsolid->Visit(this);
    return true;
}

bool VPrsSolidShapeVisitor::OnVisit(VPrsCompound* compound)
{
    compound->Visit(this);
    return true;
}

}  // namespace Ostrel
