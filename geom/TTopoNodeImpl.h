// The members of the node kinds, compiled once per kind by an explicit instantiation in the kind's source.
// Kernel headers: VelGeom sources only.
#pragma once

#include <memory>
#include <type_traits>

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include "geom/TTopoNode.h"
#include "geom/VTopoVisitor.h"

namespace Ostrel {

class VTopoFace;

template <class Node>
void VTopoShape::ExploreChildren(VTopoChildList<Node>& list, TopoShapeType avoid, bool fullBuild)
{
    for (TopExp_Explorer explorer(Shape(), static_cast<TopAbs_ShapeEnum>(Node::NodeKind),
                                  static_cast<TopAbs_ShapeEnum>(avoid));
         explorer.More(); explorer.Next()) {
        std::unique_ptr<Node> node = std::make_unique<Node>();
        VTopoShape* child = node.get();
        child->Shape() = explorer.Current();
        list.Add(node.release(), this);
        // Inside the caller's guarded build.
        BuildNewChild(child, fullBuild);
    }
}

template <class Derived, TopoShapeType Kind, class... Children>
void TTopoNode<Derived, Kind, Children...>::Visit(VTopoVisitor* visitor)
{
    std::apply([visitor](auto&... lists) { (lists.Visit(visitor), ...); }, m_children);
}

template <class Derived, TopoShapeType Kind, class... Children>
void TTopoNode<Derived, Kind, Children...>::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(static_cast<Derived*>(this));
}

// The first list takes every sub-shape of its kind; each further list only those outside the kind one
// step higher (a solid's faces outside its shells, wires outside those faces, ...).
template <class Derived, TopoShapeType Kind, class... Children>
bool TTopoNode<Derived, Kind, Children...>::doBuild()
{
    if (GetShapeType() != Kind)
        return false;
    bool first = true;
    auto explore = [this, &first](auto& list) {
        using Child = typename std::remove_reference_t<decltype(list)>::NodeType;
        ExploreChildren(list, first ? TOPO_SHAPE : static_cast<TopoShapeType>(Child::NodeKind - 1), true);
        first = false;
    };
    std::apply([&explore](auto&... lists) { (explore(lists), ...); }, m_children);
    return true;
}

// Faces only, left unbuilt below; a solid takes only the faces outside its shells, so a closed solid
// gives none. Kinds without a face list have nothing to do.
template <class Derived, TopoShapeType Kind, class... Children>
bool TTopoNode<Derived, Kind, Children...>::doBuildFace()
{
    if constexpr ((std::is_same_v<Children, VTopoFace> || ...)) {
        if (GetShapeType() != Kind)
            return false;
        ExploreChildren(std::get<VTopoChildList<VTopoFace>>(m_children), Kind == TOPO_SOLID ? TOPO_SHELL : TOPO_SHAPE,
                        false);
    }
    return true;
}

template <class Derived, TopoShapeType Kind, class... Children>
void TTopoNode<Derived, Kind, Children...>::Clear()
{
    std::apply([](auto&... lists) { (lists.Clear(), ...); }, m_children);
}

}  // namespace Ostrel
