// How a node fills one child list from its kernel shape; included by the node sources only (kernel headers).
#pragma once

#include <memory>

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include "geom/VTopoChildList.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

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
        // A fresh child is built at once, inside the caller's guarded build.
        child->m_modified = false;
        child->m_built = fullBuild ? child->doBuild() : true;
    }
}

}  // namespace Ostrel
