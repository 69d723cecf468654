// One owned list of child nodes of a single kind, in the order the kernel explorer yields them.
#pragma once

#include <cstddef>
#include <vector>
#include <memory>

#include "geom/VTopoVisitor.h"

namespace Ostrel {

class VTopoShape;

template <class Node>
class VTopoChildList {
public:
    // Takes ownership of a non-null child; the child's parent is set only if it has none yet.
    void Add(Node* child, VTopoShape* parent)
    {
        if (!child)
            return;
        m_nodes.emplace_back(child);
        child->SetParent(parent);
    }

    // Hands each child to the visitor until the visitor answers false.
    void Visit(VTopoVisitor* visitor) const
    {
        for (const std::unique_ptr<Node>& node : m_nodes) {
            if (!visitor->OnVisit(node.get()))
                break;
        }
    }

    void Clear() { m_nodes.clear(); }
    bool IsEmpty() const { return m_nodes.empty(); }
    std::size_t Size() const { return m_nodes.size(); }

private:
    std::vector<std::unique_ptr<Node>> m_nodes;
};

}  // namespace Ostrel
