// A kd-tree over render items by their placed boxes, with the visitors that walk it. Each tree node
// keeps the entries that straddle its split plane; wholly one-sided entries go down to a child.
#pragma once

#include <list>

#include "core/math/AxisAlignedBox.h"
#include "vizdb/VFrustum.h"

namespace Ostrel {

class VKDTree;
class VRenderItem;

class VTreeNode {
public:
    // The item is not owned; its box is taken now, placed by the item's transform.
    explicit VTreeNode(VRenderItem* item);

    VRenderItem* GetItem() const { return m_item; }
    const VMath::AxisAlignedBox& GetBBox() const { return m_box; }

private:
    VRenderItem* m_item;
    VMath::AxisAlignedBox m_box;
};

class VTreeVisitor {
public:
    virtual ~VTreeVisitor() = default;
    // True to descend into the tree.
    virtual bool OnVisit(VKDTree* tree) = 0;
};

class VKDTree {
public:
    VKDTree() = default;
    VKDTree(const VKDTree&) = delete;
    VKDTree& operator=(const VKDTree&) = delete;
    ~VKDTree();

    // The node is not owned.
    void Add(VTreeNode* node);
    // Empties the tree and deletes its children, so it can be refilled and built again.
    void Clear();
    // Splits the nodes down to the leaves; does nothing on a tree already split.
    void Build();
    // Offers each child to the visitor and descends into those it accepts; the tree itself is not offered.
    void Visit(VTreeVisitor* visitor);

    // Everything added to this tree.
    const VMath::AxisAlignedBox& GetBBox() const { return m_box; }
    // What this tree's own list holds.
    const VMath::AxisAlignedBox& GetNodeBBox() const { return m_nodeBox; }
    VKDTree* GetLeftChild() const { return m_left; }
    VKDTree* GetRightChild() const { return m_right; }
    const std::list<VTreeNode*>& GetNodeList() const { return m_nodes; }

    // Deeper than this a tree keeps its nodes in one list.
    static constexpr int MaxDepth = 48;

private:
    void Build(int depth);
    VKDTree* Child(VKDTree*& child);

    VMath::AxisAlignedBox m_box;
    VMath::AxisAlignedBox m_nodeBox;
    std::list<VTreeNode*> m_nodes;
    VKDTree* m_left = nullptr;
    VKDTree* m_right = nullptr;
};

// Gathers the node boxes of the trees the frustum sees and prunes the rest.
class VFrustumCullingTreeVisitor : public VTreeVisitor {
public:
    explicit VFrustumCullingTreeVisitor(const VFrustum& frustum) : m_frustum(frustum) {}
    bool OnVisit(VKDTree* tree) override;
    const VMath::AxisAlignedBox& GetBBox() const { return m_box; }

private:
    VFrustum m_frustum;
    VMath::AxisAlignedBox m_box;
};

class VTreeBuilder {
public:
    VTreeBuilder();
    VTreeBuilder(const VTreeBuilder&) = delete;
    VTreeBuilder& operator=(const VTreeBuilder&) = delete;
    ~VTreeBuilder();

    // The item is not owned and must outlive the build; its box is taken now.
    void AddItem(VRenderItem* item);
    void Build();
    // Deletes the nodes and starts again with an empty tree.
    void Reset();
    // Visits the root when the visitor accepts it.
    void Visit(VTreeVisitor* visitor);

    VKDTree* GetRoot() const { return m_root; }
    const std::list<VTreeNode*>& GetNodes() const { return m_nodes; }

private:
    std::list<VTreeNode*> m_nodes;
    VKDTree* m_root;
};

}  // namespace Ostrel
