// Measuring shapes over the kernel's shared sub-shapes, without recursion.

#include "geom/VTopoTreeSize.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

namespace Ostrel {

namespace {

const TopoDS_TShape* Key(const TopoDS_Shape& shape)
{
    return shape.TShape().get();
}

// Calls done(shape) once per shared sub-shape (location and orientation aside), children before parents.
// Compounds may nest as deep as a file likes, so the walk keeps its own stack.
template <class Done>
void ChildrenFirst(const TopoDS_Shape& shape, Done done)
{
    std::unordered_map<const TopoDS_TShape*, bool> entered;
    std::vector<std::pair<TopoDS_Shape, bool>> stack{{shape, false}};
    while (!stack.empty()) {
        auto [current, childrenDone] = std::move(stack.back());
        stack.pop_back();
        if (childrenDone) {
            done(current);
            continue;
        }
        if (!entered.emplace(Key(current), true).second)
            continue;
        stack.emplace_back(current, true);
        for (TopoDS_Iterator child(current, Standard_False, Standard_False); child.More(); child.Next()) {
            if (!entered.count(Key(child.Value())))
                stack.emplace_back(child.Value(), false);
        }
    }
}

}  // namespace

TopoTreeSize MeasureTopoTree(const TopoDS_Shape& shape, std::uint64_t limit)
{
    if (shape.IsNull())
        return {};
    const std::uint64_t over = limit + 1;
    std::unordered_map<const TopoDS_TShape*, TopoTreeSize> measured;
    ChildrenFirst(shape, [&](const TopoDS_Shape& current) {
        TopoTreeSize size{1, 1};
        for (TopoDS_Iterator child(current, Standard_False, Standard_False); child.More(); child.Next()) {
            const TopoTreeSize& below = measured[Key(child.Value())];
            size.occurrences = std::min(over, size.occurrences + below.occurrences);
            size.depth = std::max(size.depth, below.depth + 1);
        }
        measured[Key(current)] = size;
    });
    return measured[Key(shape)];
}

}  // namespace Ostrel
