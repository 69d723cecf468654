// Node creation by kernel kind.

#include "geom/VTopoShapeFactory.h"

#include <TopoDS_Shape.hxx>

#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

// Chooses the node class from the kernel shape's kind, so a face gives a VTopoFace, and stores the
// shape in it with SetShape. The node comes back marked modified and without children, so Build
// has to run before there is anything to visit. The caller owns the result through the unique_ptr.
std::unique_ptr<VTopoShape> MakeTopoShapeNode(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return nullptr;
    std::unique_ptr<VTopoShape> node;
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND: node = std::make_unique<VTopoCompound>(); break;
    case TopAbs_COMPSOLID: node = std::make_unique<VTopoCompSolid>(); break;
    case TopAbs_SOLID: node = std::make_unique<VTopoSolid>(); break;
    case TopAbs_SHELL: node = std::make_unique<VTopoShell>(); break;
    case TopAbs_FACE: node = std::make_unique<VTopoFace>(); break;
    case TopAbs_WIRE: node = std::make_unique<VTopoWire>(); break;
    case TopAbs_EDGE: node = std::make_unique<VTopoEdge>(); break;
    case TopAbs_VERTEX: node = std::make_unique<VTopoVertex>(); break;
    // Returns early because no node was made for this kind, and SetShape below needs one.
    case TopAbs_SHAPE: return nullptr;
    }
    node->SetShape(shape);
    return node;
}

}  // namespace Ostrel
