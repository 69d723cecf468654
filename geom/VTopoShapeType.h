// Kinds of kernel shape, numbered as the kernel numbers them, and the modes of building a node's children.
// Kept free of kernel headers so libraries without Open CASCADE can name them.
#pragma once

namespace Ostrel {

enum TopoShapeType {
    TOPO_COMPOUND = 0,
    TOPO_COMPSOLID = 1,
    TOPO_SOLID = 2,
    TOPO_SHELL = 3,
    TOPO_FACE = 4,
    TOPO_WIRE = 5,
    TOPO_EDGE = 6,
    TOPO_VERTEX = 7,
    TOPO_SHAPE = 8  // generic or empty shape: no node kind
};

// The argument of VTopoShape::Build: SHAPE_BUILD_FACES builds face children only, any other value the full tree.
using ShapeBuildMode = int;
constexpr ShapeBuildMode SHAPE_BUILD_FULL = 1;
constexpr ShapeBuildMode SHAPE_BUILD_FACES = 2;

}  // namespace Ostrel
