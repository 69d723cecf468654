// The common shape of the presentation kinds: one owned child list per child kind, in the order of the
// B-rep tree, and the visiting and clearing that follow from those lists. A kind only names its adders.
#pragma once

#include <tuple>

#include "vizdb/VPrsChildList.h"
#include "vizdb/VPrsShape.h"

namespace Ostrel {

// The members are compiled once per kind, in VelVizDB.
template <class Derived, PrsShapeType Kind, class... ChildKinds>
class TPrsNode : public VPrsShape {
public:
    static constexpr PrsShapeType NodeKind = Kind;

    PrsShapeType GetShapeType() const override { return Kind; }
    void Visit(VPrsVisitor* visitor) override;
    void SelfVisit(VPrsVisitor* visitor) override;
    void Clear() override;

    // The children of one kind, e.g. Children<VPrsFace>().
    template <class Child>
    const VPrsChildList<Child>& Children() const
    {
        return std::get<VPrsChildList<Child>>(m_children);
    }

protected:
    // Ignores null, takes ownership and appends the child to the end of its kind's list.
    template <class Child>
    void AddChild(Child* child)
    {
        std::get<VPrsChildList<Child>>(m_children).Add(child);
    }
    // Kinds with buffers empty them here.
    virtual void ClearData() {}

private:
    std::tuple<VPrsChildList<ChildKinds>...> m_children;
};

}  // namespace Ostrel
