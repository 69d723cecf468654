// The compsolid node: its building and visiting compiled from TTopoNode.

#include "geom/VTopoCompSolid.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

template class TTopoNode<VTopoCompSolid, TOPO_COMPSOLID, VTopoSolid, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex>;

VTopoCompSolid::VTopoCompSolid() = default;

VTopoCompSolid::~VTopoCompSolid() = default;

}  // namespace Ostrel
