// How large and deep the shape tree of a kernel shape would grow. The tree makes one node per occurrence of
// a sub-shape, while the kernel shares sub-shapes: a small file can describe a shape whose tree needs more
// nodes than any memory holds (each compound holding the one below twice, forty deep), or compounds nested so
// deep that the kernel's own recursion through them overflows the stack.
#pragma once

#include <cstdint>

class TopoDS_Shape;

namespace Ostrel {

struct TopoTreeSize {
    // Sub-shape occurrences, the shape itself included; `limit` + 1 once the count passes `limit`.
    std::uint64_t occurrences = 0;
    // Levels from the shape down to its deepest sub-shape, the shape itself included.
    std::uint64_t depth = 0;
};

// Counted over the shared structure, each shared sub-shape once, without recursion.
TopoTreeSize MeasureTopoTree(const TopoDS_Shape& shape, std::uint64_t limit);

}  // namespace Ostrel
