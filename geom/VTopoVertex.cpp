// The vertex node: nothing to build or visit below it.

#include "geom/VTopoVertex.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "geom/VTopoVisitor.h"

namespace Ostrel {

VTopoVertex::VTopoVertex() = default;

VTopoVertex::~VTopoVertex() = default;

void VTopoVertex::Visit(VTopoVisitor*) {}

void VTopoVertex::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

VMath::Vector3 VTopoVertex::GetVertex() const
{
    if (GetShapeType() != TOPO_VERTEX)
        return VMath::Vector3::ZERO;
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(GetShape()));
    return VMath::Vector3(point.X(), point.Y(), point.Z());
}

bool VTopoVertex::doBuild()
{
    return true;
}

bool VTopoVertex::doBuildFace()
{
    return true;
}

void VTopoVertex::Clear() {}

}  // namespace Ostrel
