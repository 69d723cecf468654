// How large the shape tree of a kernel shape would grow. The tree makes one node per occurrence of a
// sub-shape, while the kernel shares sub-shapes: a small file can describe a shape whose tree needs more
// nodes than any memory holds (each compound holding the one below twice, forty deep).
#pragma once

#include <cstdint>

class TopoDS_Shape;

namespace Ostrel {

// The number of sub-shape occurrences under the shape, itself included, counted over the shared structure
// without visiting each occurrence; `limit` + 1 once the count passes `limit`.
std::uint64_t CountTreeOccurrences(const TopoDS_Shape& shape, std::uint64_t limit);

}  // namespace Ostrel
