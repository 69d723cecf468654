// The members of the presentation kinds, compiled by explicit instantiations in VelVizDB.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

// Child lists are held in a tuple and walked with fold expressions, so they are visited and
// cleared in the order of ChildKinds. A visitor that answers false ends the current list only; the
// next list is still started.
template <class Derived, PrsShapeType Kind, class... ChildKinds>
void TPrsNode<Derived, Kind, ChildKinds...>::Visit(VPrsVisitor* visitor)
{
    std::apply([visitor](auto&... lists) { (lists.Visit(visitor), ...); }, m_children);
}

template <class Derived, PrsShapeType Kind, class... ChildKinds>
void TPrsNode<Derived, Kind, ChildKinds...>::SelfVisit(VPrsVisitor* visitor)
{
    visitor->OnVisit(static_cast<Derived*>(this));
}

template <class Derived, PrsShapeType Kind, class... ChildKinds>
void TPrsNode<Derived, Kind, ChildKinds...>::Clear()
{
    std::apply([](auto&... lists) { (lists.Clear(), ...); }, m_children);
    ClearData();
}

}  // namespace Ostrel
