#include "viz3d/VKDTree.h"

#include <algorithm>
#include <vector>

#include "vizdb/VRenderItem.h"

namespace Ostrel {

namespace {

// Strictly on one side: a box touching or lying in the plane stays with the tree that split there,
// so entries flat on a plane cannot be handed down to the same child again and again.
bool WhollyBelow(const VMath::AxisAlignedBox& box, int axis, double split)
{
    return box.getMaximum()[axis] < split;
}

bool WhollyAbove(const VMath::AxisAlignedBox& box, int axis, double split)
{
    return box.getMinimum()[axis] > split;
}

// The median plane of the first axis whose lower half lies wholly below it; where no axis has one,
// the axis that sends most entries to a child.
void ChooseSplit(const std::list<VTreeNode*>& nodes, int& axis, double& split)
{
    std::vector<VTreeNode*> sorted(nodes.begin(), nodes.end());
    const size_t middle = sorted.size() / 2;
    int bestAxis = 0;
    double bestSplit = 0.0;
    size_t bestMoved = 0;
    for (int a = 0; a < 3; ++a) {
        std::stable_sort(sorted.begin(), sorted.end(), [a](const VTreeNode* l, const VTreeNode* r) {
            return l->GetBBox().getCenter()[a] < r->GetBBox().getCenter()[a];
        });
        const double plane = sorted[middle]->GetBBox().getCenter()[a];
        bool lowerBelow = true;
        for (size_t i = 0; i < middle && lowerBelow; ++i)
            lowerBelow = WhollyBelow(sorted[i]->GetBBox(), a, plane);
        if (lowerBelow) {
            axis = a;
            split = plane;
            return;
        }
        size_t moved = 0;
        for (const VTreeNode* node : sorted)
            if (WhollyBelow(node->GetBBox(), a, plane) || WhollyAbove(node->GetBBox(), a, plane))
                ++moved;
        if (a == 0 || moved > bestMoved) {
            bestAxis = a;
            bestSplit = plane;
            bestMoved = moved;
        }
    }
    axis = bestAxis;
    split = bestSplit;
}

}  // namespace

VTreeNode::VTreeNode(VRenderItem* item) : m_item(item), m_box(item->GetBBox())
{
    // As a node's pick places it, so the index and the pick agree to the last bit.
    m_box.transformAffine(item->GetTransform());
}

VKDTree::~VKDTree()
{
    delete m_left;
    delete m_right;
}

void VKDTree::Add(VTreeNode* node)
{
    m_nodes.push_back(node);
    m_box.merge(node->GetBBox());
}

void VKDTree::Clear()
{
    m_nodes.clear();
    delete m_left;
    delete m_right;
    m_left = nullptr;
    m_right = nullptr;
    m_box.setExtents(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5);
    m_nodeBox.setNull();
}

VKDTree* VKDTree::Child(VKDTree*& child)
{
    if (!child)
        child = new VKDTree;
    return child;
}

void VKDTree::Build()
{
    if (!m_left && !m_right)
        Build(0);
}

void VKDTree::Build(int depth)
{
    m_nodeBox = m_box;
    if (m_nodes.size() < 2 || depth >= MaxDepth)
        return;
    if (m_nodes.size() == 2) {
        VTreeNode* first = m_nodes.front();
        VTreeNode* second = m_nodes.back();
        if (!first->GetBBox().intersects(second->GetBBox())) {
            Child(m_left)->Add(first);
            Child(m_right)->Add(second);
            m_nodes.clear();
        }
        return;
    }
    int axis = 0;
    double split = 0.0;
    ChooseSplit(m_nodes, axis, split);
    std::list<VTreeNode*> below, above, kept;
    for (VTreeNode* node : m_nodes) {
        if (WhollyAbove(node->GetBBox(), axis, split))
            above.push_back(node);
        else if (WhollyBelow(node->GetBBox(), axis, split))
            below.push_back(node);
        else
            kept.push_back(node);
    }
    // A split that hands every entry to one child would only repeat itself one level down.
    if (below.size() == m_nodes.size() || above.size() == m_nodes.size())
        return;
    m_nodes.swap(kept);
    m_nodeBox.setNull();
    for (const VTreeNode* node : m_nodes)
        m_nodeBox.merge(node->GetBBox());
    for (VTreeNode* node : below)
        Child(m_left)->Add(node);
    for (VTreeNode* node : above)
        Child(m_right)->Add(node);
    if (m_left)
        m_left->Build(depth + 1);
    if (m_right)
        m_right->Build(depth + 1);
}

void VKDTree::Visit(VTreeVisitor* visitor)
{
    if (m_left && visitor->OnVisit(m_left))
        m_left->Visit(visitor);
    if (m_right && visitor->OnVisit(m_right))
        m_right->Visit(visitor);
}

bool VFrustumCullingTreeVisitor::OnVisit(VKDTree* tree)
{
    if (!m_frustum.IsVisible(tree->GetBBox()))
        return false;
    m_box.merge(tree->GetNodeBBox());
    return true;
}

VTreeBuilder::VTreeBuilder() : m_root(new VKDTree) {}

VTreeBuilder::~VTreeBuilder()
{
    for (VTreeNode* node : m_nodes)
        delete node;
    delete m_root;
}

void VTreeBuilder::AddItem(VRenderItem* item)
{
    auto* node = new VTreeNode(item);
    m_nodes.push_back(node);
    m_root->Add(node);
}

void VTreeBuilder::Build()
{
    m_root->Build();
}

void VTreeBuilder::Reset()
{
    for (VTreeNode* node : m_nodes)
        delete node;
    m_nodes.clear();
    delete m_root;
    m_root = new VKDTree;
}

void VTreeBuilder::Visit(VTreeVisitor* visitor)
{
    if (visitor->OnVisit(m_root))
        m_root->Visit(visitor);
}

}  // namespace Ostrel
