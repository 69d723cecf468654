// The kd-tree: each entry in one list, children on their own side of the split, the frustum visitor's
// box, degenerate inputs at bounded depth, and a cleared tree that splits again.
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "viz3d/VKDTree.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VRenderItem.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// Builds kd-trees from boxes at known places and compares the finished structure with the input.
// Walk goes down a built tree and gathers how often each node is listed, how deep the tree goes
// and whether sibling boxes lie apart. The fixture creates and owns the render items, and
// ExpectEachOnce holds the gathered counts against the builder's nodes. A tree has to be built
// before it is walked or visited, and the items and nodes must outlive its use.
struct Walk {
    // A count above 1 means a node is listed in two places, and a missing key means the tree lost
    // it.
    std::map<const VTreeNode*, int> seen;
    int depth = 0;
    bool separated = true;

    // The root is level 1, so a tree that did not split has depth 1, not 0.
    void Run(const VKDTree* tree, int level = 1)
    {
        depth = std::max(depth, level);
        for (const VTreeNode* node : tree->GetNodeList())
            ++seen[node];
        const VKDTree* l = tree->GetLeftChild();
        const VKDTree* r = tree->GetRightChild();
        // With a single child there is nothing to compare, and the flag keeps its value.
        if (l && r) {
            // Strict sides: the two children's boxes lie apart along some axis.
            const VMath::AxisAlignedBox& lb = l->GetBBox();
            const VMath::AxisAlignedBox& rb = r->GetBBox();
            // One axis is enough, but touching faces do not count: x ranges 0 to 1 and 1 to 2 are
            // not apart, 0 to 1 and 1.5 to 2 are.
            bool apart = false;
            for (int a = 0; a < 3; ++a)
                apart = apart || lb.getMaximum()[a] < rb.getMinimum()[a] || rb.getMaximum()[a] < lb.getMinimum()[a];
            separated = separated && apart;
        }
        if (l)
            Run(l, level + 1);
        if (r)
            Run(r, level + 1);
    }
};

class KDTreeTest : public ::testing::Test {
protected:
    // The returned pointer stays valid while the vector grows, because only the unique_ptr moves
    // and not the item it owns.
    VRenderItem* Item(const AxisAlignedBox& box, const Vector3& at = Vector3(0, 0, 0))
    {
        items.push_back(std::make_unique<VRenderItem>());
        items.back()->SetBBox(box);
        items.back()->Translate(at);
        return items.back().get();
    }
    // Equal sizes together with each node being found rule out both lost and foreign entries. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void ExpectEachOnce(const VTreeBuilder& builder, const Walk& walk)
    {
        ASSERT_EQ(walk.seen.size(), builder.GetNodes().size());
        for (const VTreeNode* node : builder.GetNodes()) {
            auto found = walk.seen.find(node);
            ASSERT_NE(found, walk.seen.end());
            EXPECT_EQ(found->second, 1);
        }
    }
    // Being a fixture member it outlives the builders, nodes and trees that are locals of a test
    // body.
    std::vector<std::unique_ptr<VRenderItem>> items;
};

}  // namespace

TEST_F(KDTreeTest, NodeBoxIsPlacedByTheItemsTransform)
{
    // The item's box stays local: x from 0 to 1 moved by 10 gives 10 to 11, and z from 0 to 1
    // moved by -2 gives -2 to -1.
    VTreeNode node(Item(AxisAlignedBox(0, 0, 0, 1, 1, 1), Vector3(10, 0, -2)));
    EXPECT_EQ(node.GetBBox(), AxisAlignedBox(10, 0, -2, 11, 1, -1));
}

TEST_F(KDTreeTest, RandomBoxesSplitIntoDisjointSidesAndTheFrustumBoxHoldsEveryVisibleNode)
{
    // A fixed seed, so that repeated runs of one build see the same scene.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-500.0, 500.0), size(0.5, 30.0);
    VTreeBuilder builder;
    for (int i = 0; i < 1000; ++i)
        builder.AddItem(Item(AxisAlignedBox(0, 0, 0, size(random), size(random), size(random)),
                             Vector3(place(random), place(random), place(random))));
    builder.Build();
    Walk walk;
    walk.Run(builder.GetRoot());
    ExpectEachOnce(builder, walk);
    EXPECT_TRUE(walk.separated);
    // A tree that never split would pass the two checks above, since it lists each node once and
    // has no siblings to compare.
    EXPECT_GT(walk.depth, 5);

    VCamera camera;
    VViewport viewport;
    // At one unit a pixel around x = 100 and y = 50 the view covers x from -50 to 250 and y from
    // -50 to 150, a small part of the scattered boxes.
    viewport.Reset(0, 0, 300, 200);
    camera.LookAt(Vector3(100, 50, 400), Vector3(100, 50, 0), Vector3::UNIT_Y);
    camera.SetProjectionMatrix(viewport.ComputeOrthoProjection());
    const VFrustum frustum = GrphUtil::ExtractPlanes(camera, viewport);
    VFrustumCullingTreeVisitor visitor(frustum);
    builder.Visit(&visitor);
    int visible = 0;
    for (const VTreeNode* node : builder.GetNodes()) {
        // Only visible nodes must lie in the visitor's box. It may hold others too, because whole
        // subtrees can be taken in.
        if (!frustum.IsVisible(node->GetBBox()))
            continue;
        ++visible;
        EXPECT_TRUE(visitor.GetBBox().contains(node->GetBBox()));
    }
    // Without a visible node the loop would have checked nothing.
    EXPECT_GT(visible, 0);
    // Something was pruned: the visitor's box is smaller than everything's.
    EXPECT_LT(visitor.GetBBox().volume(), builder.GetRoot()->GetBBox().volume());
}

TEST_F(KDTreeTest, DegenerateBoxesBuildAtBoundedDepth)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(-100.0, 100.0);
    // The function is called once for each item. The first two cases repeat one box, while the
    // others capture the generator by reference and give a new box on each call.
    struct Case {
        const char* name;
        std::function<AxisAlignedBox()> box;
    } cases[] = {
        {"identical points", [] { return AxisAlignedBox(5, 5, 5, 5, 5, 5); }},
        {"identical boxes", [] { return AxisAlignedBox(0, 0, 0, 1, 1, 1); }},
        {"faces in the plane x = 5",
         [&] {
             const double y = place(random), z = place(random);
             return AxisAlignedBox(5, y, z, 5, y + 3, z + 3);
         }},
        {"flat boxes in one z plane",
         [&] {
             const double x = place(random), y = place(random);
             return AxisAlignedBox(x, y, 0, x + 2, y + 2, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VTreeBuilder builder;
        for (int i = 0; i < 1000; ++i)
            builder.AddItem(Item(c.box()));
        builder.Build();
        Walk walk;
        walk.Run(builder.GetRoot());
        ExpectEachOnce(builder, walk);
        // Walk counts the root as level 1, so MaxDepth levels of children below it make MaxDepth +
        // 1.
        EXPECT_LE(walk.depth, VKDTree::MaxDepth + 1);
    }
}

TEST_F(KDTreeTest, TwoNodesSplitOnlyWhenApart)
{
    // In x, a covers 0 to 1, b covers 5 to 6 and c covers 0.5 to 2, so a and b have a gap between
    // them and a and c overlap. In y and z all three are equal.
    VTreeNode a(Item(AxisAlignedBox(0, 0, 0, 1, 1, 1)));
    VTreeNode b(Item(AxisAlignedBox(5, 0, 0, 6, 1, 1)));
    VTreeNode c(Item(AxisAlignedBox(0.5, 0, 0, 2, 1, 1)));
    VKDTree apart;
    apart.Add(&a);
    apart.Add(&b);
    apart.Build();
    ASSERT_TRUE(apart.GetLeftChild() && apart.GetRightChild());
    // The lower side goes to the left child, and after a split the parent lists nothing itself.
    EXPECT_EQ(apart.GetLeftChild()->GetNodeList().front(), &a);
    EXPECT_EQ(apart.GetRightChild()->GetNodeList().front(), &b);
    EXPECT_TRUE(apart.GetNodeList().empty());
    VKDTree overlapping;
    overlapping.Add(&a);
    overlapping.Add(&c);
    overlapping.Build();
    // No plane parts the two boxes, so the tree stays a single leaf that holds both.
    EXPECT_FALSE(overlapping.GetLeftChild() || overlapping.GetRightChild());
    EXPECT_EQ(overlapping.GetNodeList().size(), 2u);
}

TEST_F(KDTreeTest, ClearedTreeRefillsAndSplitsAgain)
{
    VKDTree tree;
    {
        // The inner scope frees the nodes while the tree lives on, so Clear has to drop its
        // pointers to them first.
        std::vector<std::unique_ptr<VTreeNode>> old;
        for (int i = 0; i < 50; ++i) {
            old.push_back(std::make_unique<VTreeNode>(Item(AxisAlignedBox(i * 10, 0, 0, i * 10 + 1, 1, 1))));
            tree.Add(old.back().get());
        }
        tree.Build();
        ASSERT_TRUE(tree.GetLeftChild());
        tree.Clear();
        EXPECT_FALSE(tree.GetLeftChild() || tree.GetRightChild());
        EXPECT_TRUE(tree.GetNodeList().empty());
    }  // The old nodes are freed; nothing of the tree may reach them.
    std::vector<std::unique_ptr<VTreeNode>> fresh;
    for (int i = 0; i < 40; ++i) {
        // These boxes share one x range and are spaced along y, while the old ones were spaced
        // along x. Only a split along the new axis can part them.
        fresh.push_back(std::make_unique<VTreeNode>(Item(AxisAlignedBox(0, i * 10, 0, 1, i * 10 + 1, 1))));
        tree.Add(fresh.back().get());
    }
    tree.Build();
    ASSERT_TRUE(tree.GetLeftChild() && tree.GetRightChild());
    Walk walk;
    walk.Run(&tree);
    ASSERT_EQ(walk.seen.size(), fresh.size());
    for (const auto& node : fresh)
        EXPECT_EQ(walk.seen[node.get()], 1);
}
