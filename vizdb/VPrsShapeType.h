// Kinds of presentation shape: the eight kinds of the B-rep tree in its numbering, and images.
#pragma once

namespace Ostrel {

enum PrsShapeType {
    PRS_COMPOUND = 0,
    PRS_COMPSOLID = 1,
    PRS_SOLID = 2,
    PRS_SHELL = 3,
    PRS_FACE = 4,
    PRS_WIRE = 5,
    PRS_EDGE = 6,
    PRS_VERTEX = 7,
    PRS_IMAGE = 8
};

}  // namespace Ostrel
