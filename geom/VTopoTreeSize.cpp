// Occurrence counting over the kernel's shared sub-shapes.

#include "geom/VTopoTreeSize.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

namespace Ostrel {

std::uint64_t CountTreeOccurrences(const TopoDS_Shape& shape, std::uint64_t limit)
{
    if (shape.IsNull())
        return 0;
    const std::uint64_t over = limit + 1;
    // Occurrences under each shared sub-shape, by the kernel's shared part (location and orientation do not
    // change the count). Depth-first without recursion: compounds may nest as deep as a file likes. A shape
    // is entered with the count 0 and given its count once its children have theirs.
    std::unordered_map<const TopoDS_TShape*, std::uint64_t> counted;
    std::vector<std::pair<TopoDS_Shape, bool>> stack{{shape, false}};
    while (!stack.empty()) {
        const auto [current, childrenDone] = stack.back();
        stack.pop_back();
        const TopoDS_TShape* key = current.TShape().get();
        if (!childrenDone) {
            if (!counted.emplace(key, 0).second)
                continue;
            stack.emplace_back(current, true);
            for (TopoDS_Iterator child(current, Standard_False, Standard_False); child.More(); child.Next()) {
                if (!counted.count(child.Value().TShape().get()))
                    stack.emplace_back(child.Value(), false);
            }
            continue;
        }
        std::uint64_t total = 1;
        for (TopoDS_Iterator child(current, Standard_False, Standard_False); child.More(); child.Next())
            total = std::min(over, total + counted[child.Value().TShape().get()]);
        counted[key] = total;
    }
    return counted[shape.TShape().get()];
}

}  // namespace Ostrel
