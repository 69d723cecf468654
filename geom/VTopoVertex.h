// A vertex node: the leaf of the shape tree, with no children.
#pragma once

#include "core/math/Vector3.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

class VTopoVertex : public VTopoShape {
public:
    static constexpr TopoShapeType NodeKind = TOPO_VERTEX;

    VTopoVertex();
    ~VTopoVertex() override;

    void Visit(VTopoVisitor* visitor) override;
    void SelfVisit(VTopoVisitor* visitor) override;

    // The point of the wrapped vertex, located; Vector3::ZERO when the node wraps anything else.
    VMath::Vector3 GetVertex() const;

protected:
    bool doBuild() override;
    bool doBuildFace() override;
    void Clear() override;
};

}  // namespace Ostrel
