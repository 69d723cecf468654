// The boolean operations of VBrepTools::Boolean, numbered as build files store them.
#pragma once

namespace Ostrel {

enum VBooleanOp {
    BOOLEAN_FUSE = 0,
    BOOLEAN_COMMON = 1,
    BOOLEAN_CUT = 2  // first operand minus the second
};

}  // namespace Ostrel
