// One owned list of child shapes of a single kind, in the order they were added.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "vizdb/VPrsVisitor.h"

namespace Ostrel {

template <class Shape>
class VPrsChildList {
public:
    using Storage = std::vector<std::unique_ptr<Shape>>;
    using const_iterator = typename Storage::const_iterator;

    // Takes ownership of a non-null child.
    void Add(Shape* child)
    {
        if (child)
            m_shapes.emplace_back(child);
    }

    // Hands each child to the visitor until the visitor answers false.
    void Visit(VPrsVisitor* visitor) const
    {
        for (const std::unique_ptr<Shape>& shape : m_shapes) {
            if (!visitor->OnVisit(shape.get()))
                break;
        }
    }

    std::size_t Size() const { return m_shapes.size(); }
    bool IsEmpty() const { return m_shapes.empty(); }
    Shape* At(std::size_t index) const { return m_shapes[index].get(); }
    const_iterator begin() const { return m_shapes.begin(); }
    const_iterator end() const { return m_shapes.end(); }
    void Clear() { m_shapes.clear(); }

private:
    Storage m_shapes;
};

}  // namespace Ostrel
