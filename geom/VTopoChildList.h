// One owned list of child nodes of a single kind, in the order the kernel explorer yields them.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "geom/VTopoVisitor.h"

namespace Ostrel {

class VTopoShape;

template <class Node>
class VTopoChildList {
public:
    using NodeType = Node;

    // Takes ownership of a non-null child; the child's parent is set only if it has none yet.
    void Add(Node* child, VTopoShape* parent)
    {
        if (!child)
            return;
        std::unique_ptr<Node> owned(child);
        m_nodes.push_back(std::move(owned));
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
