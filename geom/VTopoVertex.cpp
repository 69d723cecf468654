// The vertex node: its building and visiting compiled from TTopoNode, and its point.

#include "geom/VTopoVertex.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt.hxx>

#include "geom/TTopoNodeImpl.h"

namespace Ostrel {

template class TTopoNode<VTopoVertex, TOPO_VERTEX>;

VTopoVertex::VTopoVertex() = default;

VTopoVertex::~VTopoVertex() = default;

VMath::Vector3 VTopoVertex::GetVertex() const
{
    if (GetShapeType() != TOPO_VERTEX)
        return VMath::Vector3::ZERO;
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(GetShape()));
    return VMath::Vector3(point.X(), point.Y(), point.Z());
}

}  // namespace Ostrel
