// A vertex node: the leaf of the shape tree, with no children.
#pragma once

#include "core/math/Vector3.h"
#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoVertex;

class VTopoVertex : public TTopoNode<VTopoVertex, TOPO_VERTEX> {
public:
    VTopoVertex();
    ~VTopoVertex() override;

    // The point of the wrapped vertex, located; Vector3::ZERO when the node wraps anything else.
    VMath::Vector3 GetVertex() const;
};

}  // namespace Ostrel
