// Removing the pairs of a subtree, from either side.
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "vizbridge/DeletePrsShapeVisitor.h"
#include "vizbridge/DeleteTopoShapeVisitor.h"
#include "vizbridge/VTopoVizBimapDB.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

namespace Ostrel {

// The visitor holds nothing but the map, so it walks the children itself.
bool DeleteTopoShapeVisitor::Remove(VTopoShape* node, bool withChildren)
{
    // Visit hands each child to this same visitor, whose OnVisit comes back here, so the recursion
    // runs down to the vertices.
    if (withChildren)
        node->Visit(this);
    // Reached only when the whole subtree has been walked: for an edge with two vertices, both
    // vertex pairs go first, then the edge's own.
    m_map->doDelete(node);
    return true;
}

// A vertex is the deepest kind and has no children to walk, so the recursion ends here.
bool DeleteTopoShapeVisitor::OnVisit(VTopoVertex* node) { return Remove(node, false); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoEdge* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoWire* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoFace* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoShell* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoSolid* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoCompSolid* node) { return Remove(node, true); }
bool DeleteTopoShapeVisitor::OnVisit(VTopoCompound* node) { return Remove(node, true); }

// Takes no flag, unlike the topology side: a vertex goes through Visit as well.
bool DeletePrsShapeVisitor::Remove(VPrsShape* shape)
{
    // The children come back through the OnVisit of their kind and remove their own pairs before
    // this shape's pair goes.
    shape->Visit(this);
    // The argument is a presentation shape, so the pair is looked up from that side of the map,
    // where the other visitor starts from the topology node.
    m_map->doDelete(shape);
    return true;
}

bool DeletePrsShapeVisitor::OnVisit(VPrsVertex* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsEdge* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsWire* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsFace* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsShell* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsSolid* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsCompSolid* shape) { return Remove(shape); }
bool DeletePrsShapeVisitor::OnVisit(VPrsCompound* shape) { return Remove(shape); }

}  // namespace Ostrel
