// The pick index against picking every node: the same results in the same order over random scenes and
// rays, a moved node seen at once without a rebuild, and the plain loop under enclosing transforms.
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "viz3d/VPickIndex.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/tests/support/PickBoxNode.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

using BoxNode = VelTest::PickBoxNode;

// Picked by a ray wherever it goes: not gated by its box.
class EverywhereNode : public VRenderNode {
public:
    void Render(VRenderContext&) override {}
    // Reports a hit without adding an item, so it raises the count that is compared but leaves the
    // selection set as it was.
    int Select(VSelectContext&) override { return 1; }
};

// Distances are compared exactly, so the index has to arrive at the same value as the loop and not
// just a close one.
struct Hit {
    const VInstanceItem* node;
    double distance;
    bool operator==(const Hit& o) const { return node == o.node && distance == o.distance; }
};

// Keeps the order of the selection set, so comparing two of these vectors checks the order as well
// as the content. The cast relies on the set holding only VSelectedInstance items here.
std::vector<Hit> Hits(VSelectContext& context)
{
    std::vector<Hit> hits;
    for (const VSelectedItem* item : context.GetSelectionSet())
        hits.push_back({static_cast<const VSelectedInstance*>(item)->GetInstance(), item->Distance()});
    return hits;
}

class PickIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> place(-500.0, 500.0), size(1.0, 60.0);
        for (int i = 0; i < 1000; ++i) {
            auto* node = new BoxNode;
            node->SetBBox(AxisAlignedBox(0, 0, 0, size(random), size(random), size(random)));
            node->Translate(Vector3(place(random), place(random), place(random)));
            owned.emplace_back(node);
            nodes.push_back(node);
        }
        // Equally near twins: list order decides the hover item.
        for (int i = 0; i < 2; ++i) {
            auto* twin = new BoxNode;
            twin->SetBBox(AxisAlignedBox(0, 0, 0, 10, 10, 10));
            owned.emplace_back(twin);
            nodes.push_back(twin);
        }
        std::uniform_real_distribution<double> tilt(-0.3, 0.3);
        // A tilt of up to 0.3 moves a ray up to 300 units sideways on its way from z = 1000 to z =
        // 0, so the rays cross the scene at many angles.
        for (int i = 0; i < 198; ++i) {
            Vector3 direction(tilt(random), tilt(random), -1.0);
            direction.normalise();
            rays.emplace_back(Vector3(place(random), place(random), 1000.0), direction);
        }
        // The last two of the 200 rays pass through (5, 5), the middle of both twins, once from
        // above and once from below.
        rays.emplace_back(Vector3(5, 5, 1000), Vector3(0, 0, -1));
        rays.emplace_back(Vector3(5, 5, -1000), Vector3(0, 0, 1));
    }

    // SelectAll is the reference. Both ways get a fresh context with the same ray and world
    // matrix, so a difference can only come from the index.
    void ExpectSameAsLoop(const VMath::Ray& ray, const VMath::Matrix4& world = VMath::Matrix4::IDENTITY)
    {
        VSelectContext loop(nullptr, nullptr, nullptr), indexed(nullptr, nullptr, nullptr);
        for (VSelectContext* context : {&loop, &indexed}) {
            context->SetRay(ray);
            context->WorldMatrix(world);
        }
        const int expected = VPickIndex::SelectAll(loop, nodes);
        EXPECT_EQ(index.Select(indexed, nodes), expected);
        EXPECT_EQ(Hits(indexed), Hits(loop));
        // Detaching takes the item out of the set and leaves it to the caller to delete, so this
        // comes after the sets have been compared.
        const VSelectedItem* nearest = indexed.GetSelectionSet().DetachFirstItem();
        const VSelectedItem* nearestLoop = loop.GetSelectionSet().DetachFirstItem();
        // Both ways must find something or both nothing, and after this a check of one pointer
        // covers the two.
        ASSERT_EQ(nearest == nullptr, nearestLoop == nullptr);
        if (nearest)
            EXPECT_EQ(static_cast<const VSelectedInstance*>(nearest)->GetInstance(),
                      static_cast<const VSelectedInstance*>(nearestLoop)->GetInstance());
        delete nearest;
        delete nearestLoop;
    }

    // Owns the nodes, while the list below only gives their order. Both are declared before the
    // index, so the index is destroyed first.
    std::vector<std::unique_ptr<VRenderNode>> owned;
    std::list<VRenderNode*> nodes;
    std::vector<VMath::Ray> rays;
    VPickIndex index;
};

}  // namespace

TEST_F(PickIndexTest, PicksWhatTheLoopPicksInItsOrder)
{
    int hitRays = 0;
    for (const VMath::Ray& ray : rays) {
        ExpectSameAsLoop(ray);
        // Counts the rays that hit something, because agreement on rays that all miss would prove
        // little.
        VSelectContext probe(nullptr, nullptr, nullptr);
        probe.SetRay(ray);
        hitRays += VPickIndex::SelectAll(probe, nodes) > 0 ? 1 : 0;
    }
    EXPECT_GT(hitRays, 50);
    // All 200 rays are served by the tree built for the first one.
    EXPECT_EQ(index.GetBuildCount(), 1);
}

TEST_F(PickIndexTest, HiddenAndUnboxedNodesAsTheLoop)
{
    auto* everywhere = new EverywhereNode;
    owned.emplace_back(everywhere);
    // Placed at the front before the first pick, so the unboxed node has to come first in the
    // results as well. Hiding the last node leaves one of the twins to be picked.
    nodes.push_front(everywhere);
    nodes.back()->SetVisible(false);
    for (const VMath::Ray& ray : rays)
        ExpectSameAsLoop(ray);
}

TEST_F(PickIndexTest, AMovedNodeIsSeenAtOnceAndADragDoesNotRebuild)
{
    // The ray passes far outside the scattered boxes. The first call builds the tree, and the
    // moves after it are measured against that build count.
    const VMath::Ray ray(Vector3(2000, 2000, 1000), Vector3(0, 0, -1));
    ExpectSameAsLoop(ray);
    const int builds = index.GetBuildCount();
    VRenderNode* dragged = nodes.front();
    for (int step = 0; step < 20; ++step) {
        // Translate sets the position and does not add to it: the corner goes from x = 1995 at
        // step 0 to 1999.75 at step 19, and the ray at 2000 keeps meeting the box.
        dragged->Translate(Vector3(1995 + step * 0.25, 1995, 0));
        VSelectContext context(nullptr, nullptr, nullptr);
        context.SetRay(ray);
        EXPECT_EQ(index.Select(context, nodes), 1) << step;
        ExpectSameAsLoop(ray);
    }
    EXPECT_EQ(index.GetBuildCount(), builds);
    // Twenty moves of the same node count as one changed node.
    EXPECT_EQ(index.GetChangedCount(), 1u);

    // Many changed nodes rebuild once, and then the tree holds them where they are.
    int moved = 0;
    // Moves the first 200 nodes in list order. Each new position starts from the present one, so
    // the dragged node stays near the place it was dragged to.
    for (VRenderNode* node : nodes)
        if (moved++ < 200)
            node->Translate(node->GetPosition() + Vector3(3, 0, 0));
    for (const VMath::Ray& r : rays)
        ExpectSameAsLoop(r);
    EXPECT_EQ(index.GetBuildCount(), builds + 1);
    EXPECT_EQ(index.GetChangedCount(), 0u);

    // A node added or removed rebuilds.
    nodes.pop_back();
    ExpectSameAsLoop(rays.back());
    EXPECT_EQ(index.GetBuildCount(), builds + 2);
}

TEST_F(PickIndexTest, EnclosingTransformsUseTheLoop)
{
    const VMath::Matrix4 shifted = VMath::Matrix4::getTrans(40, -25, 0);
    for (size_t i = 0; i < rays.size(); i += 10)
        ExpectSameAsLoop(rays[i], shifted);
    // Under a world matrix other than identity the index is passed over, so it was not built even
    // once.
    EXPECT_EQ(index.GetBuildCount(), 0);
}
