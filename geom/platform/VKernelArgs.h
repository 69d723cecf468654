// Shared plumbing of the modelling operations: math values to kernel values, input nodes to kernel
// shapes, kernel results to new nodes. Private to VelGeom.
#pragma once

#include "core/math/Vector3.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "geom/platform/VKernelCall.h"
#include "geom/platform/VShapeCheck.h"

#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace Ostrel {

inline gp_Pnt ToPnt(const VMath::Vector3& v) { return gp_Pnt(v.x, v.y, v.z); }
inline gp_Vec ToVec(const VMath::Vector3& v) { return gp_Vec(v.x, v.y, v.z); }
// Raises a kernel construction error for a zero vector.
inline gp_Dir ToDir(const VMath::Vector3& v) { return gp_Dir(v.x, v.y, v.z); }

// The kernel shape of an input node, or null when the node is null or empty.
inline const TopoDS_Shape* InputShape(const VTopoShape* node)
{
    return node && !node->IsNull() ? &node->GetShape() : nullptr;
}

// Runs a kernel computation that returns a shape and wraps its result in a new node. Null when the
// computation raised or faulted, or gave an empty shape or a container with nothing in it (the sweep
// or transform of an empty compound): an operation that makes nothing has failed.
template <class Fn>
VTopoShape* MakeNode(Fn&& fn)
{
    TopoDS_Shape result;
    if (!CallKernel([&] { result = fn(); }) || HoldsNothing(result))
        return nullptr;
    return VBrepTools::Convert(result);
}

}  // namespace Ostrel
