// The common shape of the eight node kinds: one owned child list per child kind, in the kernel's order,
// and the building, visiting and clearing that follow from those lists. A kind only names its adders.
#pragma once

#include <tuple>

#include "geom/VTopoChildList.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

// Children lists the kinds below Derived in their visiting order; the members are compiled once per kind,
// in VelGeom (TTopoNodeImpl.h).
template <class Derived, TopoShapeType Kind, class... Children>
class TTopoNode : public VTopoShape {
public:
    static constexpr TopoShapeType NodeKind = Kind;

    void Visit(VTopoVisitor* visitor) override;
    void SelfVisit(VTopoVisitor* visitor) override;

protected:
    // Ignores null, takes ownership and appends the child to the end of its kind's list.
    template <class Child>
    void AddChild(Child* child)
    {
        std::get<VTopoChildList<Child>>(m_children).Add(child, this);
    }

    bool doBuild() override;
    bool doBuildFace() override;
    void Clear() override;

private:
    std::tuple<VTopoChildList<Children>...> m_children;
};

}  // namespace Ostrel
