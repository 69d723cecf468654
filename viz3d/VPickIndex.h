// A kd-tree over the nodes of one pick list, so a pick tests only the nodes whose placed box the ray
// can meet. It gives exactly what picking every node in list order gives: the candidates are picked in
// list order, each with no parent result. Nodes changed since the last build are tested directly until
// enough of them pile up to rebuild, so dragging one node does not rebuild the tree on every move.
// The index assumes an instance node is picked only where the ray meets its placed box (as
// VInstanceItem::Select does); other nodes are always tested directly.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "viz3d/VKDTree.h"

namespace Ostrel {

class VRenderNode;
class VSelectContext;

class VPickIndex {
public:
    VPickIndex();
    VPickIndex(const VPickIndex&) = delete;
    VPickIndex& operator=(const VPickIndex&) = delete;
    ~VPickIndex();

    // The sum of the visible nodes' pick counts. With enclosing transforms (a world matrix other than
    // the identity) every node is tested, as the boxes in the tree are placed in the world.
    int Select(VSelectContext& context, const std::list<VRenderNode*>& nodes);
    // Forgets the tree; the next pick builds it again.
    void Invalidate();

    // For measurements and tests.
    int GetBuildCount() const { return m_builds; }
    // Indexed nodes changed since the last build.
    size_t GetChangedCount() const { return m_changed; }

    // Picks every visible node in list order.
    static int SelectAll(VSelectContext& context, const std::list<VRenderNode*>& nodes);

private:
    struct Entry {
        VRenderNode* node;
        std::uint64_t changes;
        bool indexed;
    };

    // Whether the list still holds the indexed nodes in their order; gathers the changed ones.
    bool Matches(const std::list<VRenderNode*>& nodes);
    void Build(const std::list<VRenderNode*>& nodes);
    static int SelectOne(VSelectContext& context, VRenderNode* node);

    std::vector<Entry> m_entries;
    // Placed boxes of the indexed entries, by entry position; the tree points into it.
    std::vector<VTreeNode> m_treeNodes;
    std::vector<size_t> m_treePositions;
    std::unique_ptr<VKDTree> m_tree;
    std::vector<size_t> m_stale;
    std::vector<size_t> m_candidates;
    size_t m_changed = 0;
    int m_builds = 0;
};

}  // namespace Ostrel
