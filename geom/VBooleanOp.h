// The boolean operations of VBrepTools::Boolean, numbered as build files store them.
#pragma once

namespace Ostrel {

// Int-based, so a code read from a file outside the three stays a value the operation can refuse.
enum VBooleanOp : int {
    BOOLEAN_FUSE = 0,
    BOOLEAN_COMMON = 1,
    BOOLEAN_CUT = 2  // first operand minus the second
};

}  // namespace Ostrel
