// Small measuring helpers for the modelling-operation tests.
#pragma once

#include "core/math/Vector3.h"
#include "geom/VTopoShape.h"

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace OpsTest {

using Node = std::unique_ptr<Ostrel::VTopoShape>;
using VMath::Vector3;

// Signed: the kernel counts an inside-out solid as negative, so a plain comparison with a positive
// number also checks the orientation.
inline double Volume(const Ostrel::VTopoShape& node)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(node.GetShape(), props);
    return props.Mass();
}

inline double Area(const Ostrel::VTopoShape& node)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(node.GetShape(), props);
    return props.Mass();
}

// Counts visits, not distinct shapes. An edge shared by two faces is met twice, so a plain box
// gives 24 edges, not 12.
inline int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    int n = 0;
    for (TopExp_Explorer e(shape, kind); e.More(); e.Next())
        ++n;
    return n;
}

// The kernel widens the box by the shape's tolerance, so compare its sizes with a margin.
inline Bnd_Box Box(const Ostrel::VTopoShape& node)
{
    Bnd_Box box;
    BRepBndLib::Add(node.GetShape(), box);
    return box;
}

inline bool IsValid(const Ostrel::VTopoShape& node) { return BRepCheck_Analyzer(node.GetShape()).IsValid(); }

}  // namespace OpsTest
