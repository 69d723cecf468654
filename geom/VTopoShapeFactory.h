// Makes the node of a kernel shape's own kind; the one place that maps kernel kinds to node classes.
#pragma once

#include <memory>

#include "geom/VTopoShape.h"

namespace Ostrel {

// A new, unbuilt node wrapping a copy of the shape; null for an empty or generic shape.
std::unique_ptr<VTopoShape> MakeTopoShapeNode(const TopoDS_Shape& shape);

}  // namespace Ostrel
