/*
 * Select compares the list with the entries of the last build, rebuilds the tree if the list
 * differs or too many nodes changed, and then collects candidate positions from two sources: the
 * stale list and the tree entries the ray meets. The candidates are sorted back into list order
 * before they are picked. Positions in m_entries are the common currency, as the tree itself knows
 * only its VTreeNode objects.
 */
#include "viz3d/VPickIndex.h"

#include <algorithm>

#include "core/math/Math.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectContext.h"

namespace Ostrel {

namespace {

// Past this many changed nodes a rebuild is cheaper than testing them one by one on every pick.
size_t StaleLimit(size_t count)
{
    // For 100 nodes the limit is 32, for 1600 it is 100; the share takes over from the floor above
    // 512 nodes.
    return std::max<size_t>(32, count / 16);
}

class RayTreeVisitor : public VTreeVisitor {
public:
    RayTreeVisitor(const VMath::Ray& ray, const VTreeNode* base, const std::vector<size_t>& positions,
                   std::vector<size_t>& out)
        : m_ray(ray), m_base(base), m_positions(positions), m_out(out)
    {
    }
    // A tree's box encloses everything added to it, its children's entries included, so a miss
    // prunes the whole subtree.
    bool OnVisit(VKDTree* tree) override
    {
        if (!VMath::Math::intersects(m_ray, tree->GetBBox()).first)
            return false;
        // The node's own pick tests this very box, so a miss here is a miss there.
        for (const VTreeNode* node : tree->GetNodeList())
            if (VMath::Math::intersects(m_ray, node->GetBBox()).first)
                m_out.push_back(m_positions[static_cast<size_t>(node - m_base)]);
        return true;
    }

private:
    const VMath::Ray& m_ray;
    // First element of the array the tree's entries lie in. The distance of an entry from it is
    // the index into m_positions, which gives the list position.
    const VTreeNode* m_base;
    const std::vector<size_t>& m_positions;
    std::vector<size_t>& m_out;
};

}  // namespace

VPickIndex::VPickIndex() = default;
VPickIndex::~VPickIndex() = default;

void VPickIndex::Invalidate()
{
    m_tree.reset();
    m_entries.clear();
    m_treeNodes.clear();
    m_treePositions.clear();
    m_stale.clear();
    m_changed = 0;
}

int VPickIndex::SelectOne(VSelectContext& context, VRenderNode* node)
{
    if (!node->IsVisible())
        return 0;
    std::unique_ptr<VSelectContext::ParentAutoSetter> parent(context.CreateParentAutoSettor(nullptr));
    return node->Select(context);
}

int VPickIndex::SelectAll(VSelectContext& context, const std::list<VRenderNode*>& nodes)
{
    int count = 0;
    for (VRenderNode* node : nodes)
        count += SelectOne(context, node);
    return count;
}

// After a false return m_stale and m_changed may be only partly filled; the caller must then call
// Build, which resets both.
bool VPickIndex::Matches(const std::list<VRenderNode*>& nodes)
{
    if (!m_tree || nodes.size() != m_entries.size())
        return false;
    m_stale.clear();
    m_changed = 0;
    size_t i = 0;
    for (VRenderNode* node : nodes) {
        Entry& entry = m_entries[i];
        if (entry.node != node)
            return false;
        // Entries outside the tree are tested on every pick but not counted as changed, since a
        // rebuild would not bring them in.
        if (!entry.indexed) {
            m_stale.push_back(i);
        } else if (entry.changes != node->GetChangeCount()) {
            m_stale.push_back(i);
            ++m_changed;
        }
        ++i;
    }
    return true;
}

void VPickIndex::Build(const std::list<VRenderNode*>& nodes)
{
    Invalidate();
    m_entries.reserve(nodes.size());
    m_treeNodes.reserve(nodes.size());
    for (VRenderNode* node : nodes) {
        // Only instance nodes with a finite box go into the tree; the rest stay in the stale list.
        const bool indexed = dynamic_cast<VInstanceItem*>(node) != nullptr && node->GetBBox().isFinite();
        if (indexed) {
            m_treeNodes.emplace_back(node);
            m_treePositions.push_back(m_entries.size());
        } else {
            m_stale.push_back(m_entries.size());
        }
        m_entries.push_back({node, node->GetChangeCount(), indexed});
    }
    // The tree receives its pointers only after the last emplace_back, because a vector that grows
    // moves its elements.
    m_tree.reset(new VKDTree);
    for (VTreeNode& node : m_treeNodes)
        m_tree->Add(&node);
    m_tree->Build();
    ++m_builds;
}

int VPickIndex::Select(VSelectContext& context, const std::list<VRenderNode*>& nodes)
{
    if (context.WorldMatrix() != VMath::Matrix4::IDENTITY)
        return SelectAll(context, nodes);
    if (!Matches(nodes) || m_changed > StaleLimit(nodes.size()))
        Build(nodes);
    // The tree still holds the old box of a changed node and may miss it, so the stale positions
    // go in first.
    m_candidates = m_stale;
    if (!m_treeNodes.empty()) {
        RayTreeVisitor visitor(context.GetRay(), m_treeNodes.data(), m_treePositions, m_candidates);
        // Visit offers only the children, so the root and its own entries are tested here.
        if (visitor.OnVisit(m_tree.get()))
            m_tree->Visit(&visitor);
    }
    // A changed node is in both lists; list order is the tie rule of equally near hits.
    std::sort(m_candidates.begin(), m_candidates.end());
    // With 5 stale and 7, 2, 5 from the tree, the picks run 2, 5, 7.
    m_candidates.erase(std::unique(m_candidates.begin(), m_candidates.end()), m_candidates.end());
    int count = 0;
    for (size_t position : m_candidates)
        count += SelectOne(context, m_entries[position].node);
    return count;
}

}  // namespace Ostrel
