// Picking without drawing: the filter word over a shape tree, the hover and click commits as mouse
// sequences, the selection sets, and the node managers.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "viz3d/VRenderLayer.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectShapeVisitor.h"
#include "viz3d/VSelectedItem.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// A ray straight down -Z through (x, y).
VMath::Ray Down(double x, double y = 5.0)
{
    // The direction has unit length, so a hit distance is 100 minus the z that was hit: a box at z
    // 10 lies at 90, one at z 0 at 100.
    return VMath::Ray(Vector3(x, y, 100.0), Vector3(0.0, 0.0, -1.0));
}

template <class Shape>
Shape* Boxed(Shape* shape, const AxisAlignedBox& box, long id)
{
    // Returns the pointer it was given, so a shape can be created, placed and numbered inside the
    // call that adds it to its parent. It takes no ownership.
    shape->SetBBox(box);
    shape->SetId(id);
    return shape;
}

// Every shape id in a result set, chains included, in order.
std::vector<long> ShapeIds(const VSelectionSet& set)
{
    std::vector<long> ids;
    // The outer loop walks the set, the inner one follows GetChild down from each entry. Links
    // that are not shape results fail the cast and are passed over; a link that passes must hold a
    // shape, since GetShape() is dereferenced.
    for (const VSelectedItem* item : set)
        for (const VSelectedItem* link = item; link; link = link->GetChild())
            if (const auto* shape = dynamic_cast<const VSelectedShape*>(link))
                ids.push_back(shape->GetShape()->GetId());
    return ids;
}

TEST(SelectFilterTest, TheWordPicksTheLevelsOfTheShapeTree)
{
    // compound 1 > solid 2 > faces 3 (z 0) and 4 (z 10); face 3 > edge 5 and vertex 6.
    VPrsCompound compound;
    Boxed(&compound, AxisAlignedBox(0, 0, 0, 10, 10, 10), 1);
    auto* solid = Boxed(new VPrsSolid, AxisAlignedBox(0, 0, 0, 10, 10, 10), 2);
    auto* bottom = Boxed(new VPrsFace, AxisAlignedBox(0, 0, 0, 10, 10, 0), 3);
    auto* top = Boxed(new VPrsFace, AxisAlignedBox(0, 0, 10, 10, 10, 10), 4);
    bottom->AddEdge(Boxed(new VPrsEdge, AxisAlignedBox(0, 0, 0, 10, 10, 0), 5));
    bottom->AddVertex(Boxed(new VPrsVertex, AxisAlignedBox(5, 5, 0, 5, 5, 0), 6));
    solid->AddFace(bottom);
    solid->AddFace(top);
    compound.AddSolid(solid);

    struct Case {
        int word;  // -1: no filter
        std::vector<long> picked;
    };
    // The vectors are compared in order, and word 65 expects 3 before 4 although face 4 is nearer
    // the ray (90 against 100): results come in the order the faces were added, not by distance.
    // Word 257 opens the tree and finds nothing, while having no filter gives the solid, as 17
    // does.
    const Case cases[] = {{1, {1}},     {17, {2}},   {49, {2}}, {65, {3, 4}}, {129, {6}},
                          {257, {}},    {34, {2}},   {-1, {2}}};
    for (const Case& c : cases) {
        VSelectFilter filter;
        if (c.word >= 0)
            filter.SetFilter(c.word);
        // The last row passes a null filter rather than an empty one, so the context has to cope
        // without any filter object.
        VSelectContext context(nullptr, nullptr, c.word >= 0 ? &filter : nullptr);
        context.SetRay(Down(5.0));
        VSelectShapeVisitor visitor(context);
        compound.SelfVisit(&visitor);
        EXPECT_EQ(ShapeIds(context.GetSelectionSet()), c.picked) << "word " << c.word;
        // The visitor's own count must agree with the set, so a shape counted without being added,
        // or added twice, shows up here.
        EXPECT_EQ(visitor.GetCount(), static_cast<int>(c.picked.size())) << "word " << c.word;
    }

    // Missed by the ray: nothing, at any level.
    VSelectContext missed(nullptr, nullptr, nullptr);
    // x 50 is outside even the compound's box, which ends at 10.
    missed.SetRay(Down(50.0));
    VSelectShapeVisitor visitor(missed);
    compound.SelfVisit(&visitor);
    EXPECT_EQ(missed.GetSelectionSet().Count(), 0);

    // An image is never picked.
    VPrsImage image;
    // The ray at x 5 does cross this box, and each word below picks something in the compound, so
    // an empty result comes from the image's type and not from a miss.
    Boxed(&image, AxisAlignedBox(0, 0, 0, 10, 10, 0), 7);
    for (int word : {1, 49, 129}) {
        VSelectFilter filter;
        filter.SetFilter(word);
        VSelectContext context(nullptr, nullptr, &filter);
        context.SetRay(Down(5.0));
        VSelectShapeVisitor imageVisitor(context);
        image.SelfVisit(&imageVisitor);
        EXPECT_EQ(context.GetSelectionSet().Count(), 0);
    }

    // The hit-test visitor keeps the nearest hit, opened shapes' children included.
    VSelectFilter faces;
    faces.SetFilter(65);
    VSelectContext context(nullptr, nullptr, &faces);
    context.SetRay(Down(5.0));
    // With word 65 both faces are candidates: the top one at distance 90 beats the bottom one at
    // 100, although the bottom one is visited first. The hit stays in the visitor, which is why
    // the context's set is still empty at the end.
    VHitTestShapeVisitor hitTest(context);
    compound.SelfVisit(&hitTest);
    // End() stands for no hit, so this has to stop the test before the iterator is dereferenced.
    ASSERT_NE(hitTest.GetSelectedShape(), hitTest.End());
    EXPECT_EQ(hitTest.GetSelectedShape()->second, top);
    EXPECT_EQ(context.GetSelectionSet().Count(), 0);
}

// A node that adds itself as a hit and writes its events into a log.
class EventNode : public VInstanceItem {
public:
    // The node keeps a reference to the log, so the log must outlive it. In the fixture it does,
    // being declared ahead of the node manager.
    EventNode(long id, const AxisAlignedBox& box, std::string& log, bool accept = true)
        : m_log(log), m_accept(accept)
    {
        SetId(id);
        SetBBox(box);
    }
    void OnMouseOver(VEventContext&) override { Log("over"); }
    void OnMouseLeave(VEventContext&) override { Log("leave"); }
    void OnSetFocuse(VEventContext&) override { Log("focus"); }
    void OnKillFocuse(VEventContext&) override { Log("kill"); }
    // The command name is set even when the click is refused. The refused row below still expects
    // an empty command, so whoever sends the click must drop the name when this returns false.
    bool OnLButtonClick(VEventContext& event) override
    {
        Log("click");
        event.SetCommandName(L"cmd" + std::to_wstring(GetId()));
        return m_accept;
    }
    int renders = 0;

protected:
    void doRender(VRenderContext&) override { ++renders; }
    int doSelect(VSelectContext& context) override
    {
        // The first half of the test's result is ignored and the item is added regardless, so a
        // ray that misses must be turned away before doSelect is reached. The second half becomes
        // the distance by which hits are ranked.
        context.AddItem(new VSelectedInstance(this, context.OnTestBBox(BoxInWorld(context)).second));
        return 1;
    }

private:
    AxisAlignedBox BoxInWorld(VSelectContext& context) const
    {
        // Works on a copy: transformAffine changes the box in place, and the node's own box must
        // stay in local coordinates.
        AxisAlignedBox box = GetBBox();
        box.transformAffine(context.WorldMatrix());
        return box;
    }
    void Log(const char* what) { m_log += std::to_string(GetId()) + ":" + what + " "; }

    std::string& m_log;
    bool m_accept;
};

// Ids collapse in a std::set, so tests that care about repeats must look at Count() as well.
std::set<long> Ids(const VSelectionSet* set)
{
    std::set<long> ids;
    set->GetSelected(ids);
    return ids;
}

// The two mouse helpers communicate through the scene: Hover leaves its pick in the dynamic
// selection set, and Click commits what it finds there. Each builds a fresh context, as separate
// mouse messages would, and both read the shared filter, so changing it affects the next call.
class PickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 1 and 3 share a box (3 added later); 2 lies apart; 4 refuses clicks.
        nodes.AddItem(new EventNode(1, AxisAlignedBox(0, 0, 0, 10, 10, 0), log));
        nodes.AddItem(new EventNode(2, AxisAlignedBox(20, 0, 0, 30, 10, 0), log));
        nodes.AddItem(new EventNode(3, AxisAlignedBox(0, 0, 0, 10, 10, 0), log));
        nodes.AddItem(new EventNode(4, AxisAlignedBox(40, 0, 0, 50, 10, 0), log, false));
        scene.SetRenderItemManager(&nodes);
    }

    // The ray is set by hand before HitTest, so the pick depends on x and not on the pixel 0, 0.
    void Hover(double x)
    {
        VDynamicSelectContext context(nullptr, &scene, &filter);
        context.SetRay(Down(x));
        context.HitTest(0, 0);
        context.Select(true);
    }
    // No ray is given here: the item comes from the last Hover. Passing false for clear plays the
    // control key and keeps what was selected before.
    std::wstring Click(bool clear = true)
    {
        VSelectContext context(nullptr, &scene, &filter);
        context.HitTest(0, 0);
        context.Select(clear);
        return context.GetCommandId();
    }

    std::string log;
    VSelectFilter filter;
    VRenderNodeManagerDefault nodes;
    VSceneManager scene;
};

TEST_F(PickTest, HoverAndClickSequences)
{
    struct Step {
        char op;   // 'h' hover at x, 'c' click, 'a' control-click
        double x;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::set<long> hover, selected;
        std::string log;
        std::wstring command;  // of the last click
    };
    // A commit empties the hover set. That is why hovering over 2 again after a click logs a
    // second over, and why moving off afterwards logs no leave. The old selection gets its kill
    // before the new item's click, even with control held or when the click is then refused;
    // clicking the item already selected sends neither kill nor focus.
    const Case cases[] = {
        {"the same item again fires nothing", {{'h', 25}, {'h', 25}}, {2}, {}, "2:over ", L""},
        {"onto nothing: one leave", {{'h', 25}, {'h', 90}}, {}, {}, "2:over 2:leave ", L""},
        {"of equal distances the first added", {{'h', 5}}, {1}, {}, "1:over ", L""},
        {"a click commits the hover item", {{'h', 25}, {'c', 0}}, {}, {2}, "2:over 2:click 2:focus ", L"cmd2"},
        {"a click on nothing clears",
         {{'h', 25}, {'c', 0}, {'h', 90}, {'c', 0}}, {}, {}, "2:over 2:click 2:focus 2:kill ", L""},
        {"the selected item again",
         {{'h', 25}, {'c', 0}, {'h', 25}, {'c', 0}}, {}, {2}, "2:over 2:click 2:focus 2:over 2:click ", L"cmd2"},
        {"a control-click adds",
         {{'h', 25}, {'c', 0}, {'h', 5}, {'a', 0}}, {}, {1, 2}, "2:over 2:click 2:focus 1:over 2:kill 1:click 1:focus ",
         L"cmd1"},
        {"a refused click selects nothing",
         {{'h', 25}, {'c', 0}, {'h', 45}, {'c', 0}}, {}, {}, "2:over 2:click 2:focus 4:over 2:kill 4:click ", L""},
    };
    for (const Case& c : cases) {
        log.clear();
        // The rows share one scene, so both sets must be emptied between them. This sends no
        // events: the row after one that leaves 2 selected still expects its log to begin with
        // 2:over.
        scene.ClearSelection();
        std::wstring command;
        for (const Step& step : c.steps) {
            if (step.op == 'h')
                Hover(step.x);
            else
                command = Click(step.op == 'c');
        }
        EXPECT_EQ(Ids(scene.GetDynamicSelectionSet()), c.hover) << c.name;
        EXPECT_EQ(Ids(scene.GetSelectionSet()), c.selected) << c.name;
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(command, c.command) << c.name;
    }
}

TEST_F(PickTest, HiddenDeletedAndWidgetOnlyPicksFindNothingInTheModel)
{
    std::list<VRenderNode*>& list = *nodes.GetRenderList();
    // The list keeps the order of adding, so the second entry is node 2, at x 20 to 30.
    VRenderNode* second = *std::next(list.begin());
    second->SetVisible(false);
    Hover(25);
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0);
    // Shown again first, so that the next miss can come from the deletion alone.
    second->SetVisible(true);
    nodes.DeleteItem(second);
    Hover(25);
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0);

    Hover(5);
    ASSERT_EQ(Ids(scene.GetDynamicSelectionSet()), std::set<long>{1});
    // With this filter a hover over node 4 neither picks it nor clears the earlier hover of 1, and
    // the click does not commit that leftover item either.
    filter.SetFilter(SELECT_WIDGETS);
    Hover(45);
    Click();
    EXPECT_EQ(Ids(scene.GetDynamicSelectionSet()), std::set<long>{1});
    EXPECT_EQ(scene.GetSelectionSet()->Count(), 0);

    // No node manager: nothing is picked.
    VSceneManager empty;
    VDynamicSelectContext context(nullptr, &empty, nullptr);
    context.SetRay(Down(5));
    EXPECT_EQ(context.HitTest(0, 0), 0);
}

TEST_F(PickTest, NestedResultsHangInTheNodesChain)
{
    // A node that adds itself, then its child parts under itself as parent.
    struct Group : VInstanceItem {
        // The group owns the face and frees it in its destructor; the selected shape made in
        // doSelect merely points to it.
        VPrsFace* face = new VPrsFace;
        ~Group() override { delete face; }
        void doRender(VRenderContext&) override {}
        int doSelect(VSelectContext& context) override
        {
            context.AddItem(new VSelectedInstance(this, 1.0));
            // While this object lives, added items hang under the group's own item. It must last
            // until the face has been added, and its destruction on return restores the previous
            // parent, which the test checks as null.
            std::unique_ptr<VSelectContext::ParentAutoSetter> parent(
                context.CreateParentAutoSettor(context.GetParentNode()));
            context.AddItem(new VSelectedShape(nullptr, face, 2.0));
            return 2;
        }
    };
    auto* group = new Group;
    group->SetId(77);
    // y 20 to 30 is clear of the fixture's nodes, which end at y 10, so the ray at y 25 can meet
    // just the group.
    group->SetBBox(AxisAlignedBox(0, 20, 0, 10, 30, 0));
    group->face->SetId(78);
    nodes.AddItem(group);
    VDynamicSelectContext context(nullptr, &scene, nullptr);
    context.SetRay(Down(5, 25));
    // doSelect returns 2, yet the hit test reports 1, because the two items form a single chain.
    // The id read from that chain is the face's 78, not the group's 77.
    EXPECT_EQ(context.HitTest(0, 0), 1);
    std::set<long> ids;
    EXPECT_EQ(context.GetSelectionSet().GetSelected(ids), 1);
    EXPECT_EQ(ids, std::set<long>{78});
    EXPECT_EQ(context.GetParentNode(), nullptr);

    // Events go down the chain to its first item, not to the outer node.
    EventNode outerNode(5, AxisAlignedBox(), log), innerNode(6, AxisAlignedBox(), log, false);
    VSelectedInstance outer(&outerNode, 1.0);
    outer.AddChild(new VSelectedInstance(&innerNode, 1.0));
    VEventContext event;
    outer.OnMouseOver(event);
    EXPECT_FALSE(outer.OnLButtonClick(event));
    outer.OnKillFocuse(event);
    EXPECT_EQ(log, "6:over 6:click 6:kill ");
    EXPECT_EQ(outer.GetId(), 6);
}

// A shape result; IsSame compares the shape.
VSelectedShape* Item(VPrsShape* shape, double distance)
{
    return new VSelectedShape(nullptr, shape, distance);
}

TEST(SelectionSetTest, DetachAssignSubtractCompare)
{
    VPrsFace a, b, c;
    a.SetId(1);
    b.SetId(2);
    c.SetId(3);

    VSelectionSet set;
    VSelectedShape* far = Item(&a, 5.0);
    VSelectedShape* nearFirst = Item(&b, 1.0);
    VSelectedShape* nearSecond = Item(&c, 1.0);
    // The farthest item goes in first, so insertion order alone would give the wrong answer. Of
    // the two at distance 1, the one added earlier wins.
    set.AddItem(far);
    set.AddItem(nearFirst);
    set.AddItem(nearSecond);
    // Detaching hands ownership to the caller, hence the unique_ptr here and for nearSecond below.
    std::unique_ptr<VSelectedItem> first(set.DetachFirstItem());
    EXPECT_EQ(first.get(), nearFirst);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Detach(nearSecond), nearSecond);
    std::unique_ptr<VSelectedItem> detached(nearSecond);
    EXPECT_EQ(set.Count(), 1);
    VSelectionSet empty;
    EXPECT_EQ(empty.DetachFirstItem(), nullptr);

    // Assigning a set to itself must not lose its item. Assigning to another set moves the items
    // and leaves the source empty.
    set.AssignTo(set);
    EXPECT_EQ(set.Count(), 1);
    VSelectionSet other;
    set.AssignTo(other);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(other.Count(), 1);

    // Repeats: {a, a, b} against {a, b, b} and {b, a, a}.
    VSelectionSet aab, abb, baa;
    for (VPrsShape* s : {&a, &a, &b}) aab.AddItem(Item(s, 1));
    for (VPrsShape* s : {&a, &b, &b}) abb.AddItem(Item(s, 1));
    for (VPrsShape* s : {&b, &a, &a}) baa.AddItem(Item(s, 1));
    EXPECT_FALSE(aab.IsEqual(abb));
    EXPECT_FALSE(abb.IsEqual(aab));
    EXPECT_TRUE(aab.IsEqual(baa));
    EXPECT_FALSE(aab.IsEqual(other));

    // One a per a of the other set.
    VSelectionSet justA;
    justA.AddItem(Item(&a, 1));
    // {a, a, b} minus {a} leaves {a, b}, not {b}. Subtracting a set from itself must also work
    // while its own items are being removed.
    aab.Subtract(justA);
    std::set<long> ids;
    EXPECT_EQ(aab.GetSelected(ids), 2);
    EXPECT_EQ(aab.Count(), 2);
    aab.Subtract(aab);
    EXPECT_EQ(aab.Count(), 0);

    // The id of a chain is its last item's.
    VSelectedShape* chain = Item(&a, 1);
    chain->AddChild(Item(&b, 1));
    chain->AddChild(Item(&c, 1));
    EXPECT_EQ(chain->GetChild()->GetId(), 3);
    VSelectionSet chained;
    chained.AddItem(chain);
    // Two entries, but both end in c, so GetSelected returns 1: it counts distinct ids, not items.
    chained.AddItem(Item(&c, 2));
    ids.clear();
    EXPECT_EQ(chained.GetSelected(ids), 1);
    EXPECT_EQ(ids, std::set<long>{3});
}

// A node that counts its deletion.
struct CountedNode : VRenderNode {
    // The counter belongs to the test and must outlive the node, whose destructor writes to it.
    explicit CountedNode(int* deleted, const AxisAlignedBox& box = AxisAlignedBox()) : deleted(deleted)
    {
        SetBBox(box);
    }
    ~CountedNode() override { ++*deleted; }
    void Render(VRenderContext&) override {}
    int* deleted;
};

TEST(RenderItemManagerTest, HoldsANodeOnceAndKeepsTheBoxUntilUpdated)
{
    int deleted = 0;
    {
        VRenderItemManager<VRenderNode> nodes;
        auto* a = new CountedNode(&deleted, AxisAlignedBox(0, 0, 0, 1, 1, 1));
        auto* b = new CountedNode(&deleted, AxisAlignedBox(5, 5, 5, 6, 6, 6));
        EXPECT_TRUE(nodes.AddItem(a));
        // A node held twice would be freed twice, so the repeat is refused, as is null.
        EXPECT_FALSE(nodes.AddItem(a));
        EXPECT_FALSE(nodes.AddItem(nullptr));
        EXPECT_TRUE(nodes.AddItem(b));
        EXPECT_EQ(nodes.GetRenderList()->size(), 2u);
        EXPECT_EQ(nodes.GetBBox().getMaximum(), Vector3(6, 6, 6));

        CountedNode stranger(&deleted);
        // RemoveItem hands back its argument even for a node it does not hold, so the return value
        // is no proof of removal; the list size is.
        EXPECT_EQ(nodes.RemoveItem(&stranger), &stranger);
        EXPECT_EQ(nodes.GetRenderList()->size(), 2u);
        EXPECT_EQ(nodes.RemoveItem(b), b);
        // Removal leaves the box as it was. UpdateBBox recomputes it from the nodes still held,
        // shrinking the maximum from 6 to 1.
        EXPECT_EQ(nodes.GetBBox().getMaximum(), Vector3(6, 6, 6));
        nodes.UpdateBBox();
        EXPECT_EQ(nodes.GetBBox().getMaximum(), Vector3(1, 1, 1));
        EXPECT_TRUE(nodes.AddItem(b));

        // DeleteItem marks the node and keeps it in the list, so the pointer can still be read.
        // DeleteAll is what frees it, along with b.
        EXPECT_TRUE(nodes.DeleteItem(a));
        EXPECT_TRUE(a->IsDeleted());
        EXPECT_EQ(nodes.GetRenderList()->size(), 2u);
        nodes.DeleteAll();
        EXPECT_EQ(deleted, 2);
        EXPECT_TRUE(nodes.GetRenderList()->empty());
        // The box survives even when the list is empty, since nothing has asked for an update.
        EXPECT_FALSE(nodes.GetBBox().isNull());
        EXPECT_TRUE(nodes.AddItem(new CountedNode(&deleted)));
        // At the closing brace the stranger goes first, then the manager frees the node just
        // added: 1 + 1 gives the 2 expected below.
        deleted = 0;  // the stranger's deletion follows
    }
    EXPECT_EQ(deleted, 2);
}

TEST(SceneManagerTest, LayersInTheirSlotsAndSelectionSetsFreed)
{
    int deleted = 0;
    struct CountedItem : VSelectedShape {
        explicit CountedItem(int* deleted) : VSelectedShape(nullptr, nullptr, 0), deleted(deleted) {}
        ~CountedItem() override { ++*deleted; }
        int* deleted;
    };
    {
        VSceneManager scene;
        for (int slot = 0; slot < RENDER_LAYER_COUNT; ++slot) {
            const auto id = scene.GetRenderLayer(static_cast<RenderLayerTypes>(slot))->GetLayerId();
            // The widget selection slot holds a layer of its own that reports the plain selection
            // id, so a layer id does not identify its slot.
            EXPECT_EQ(id, slot == RENDER_LAYER_WIDGET_SELECTION ? RENDER_LAYER_SELECTION : slot);
        }
        EXPECT_EQ(scene.GetRenderLayer(RENDER_LAYER_SELECTION), scene.GetModelSelectionLayer());
        EXPECT_EQ(scene.GetRenderLayer(RENDER_LAYER_WIDGET_SELECTION), scene.GetWidgetSelectionLayer());
        scene.GetSelectionSet()->AddItem(new CountedItem(&deleted));
        scene.GetDynamicSelectionSet()->AddItem(new CountedItem(&deleted));
        scene.GetWidgetSelectionLayer()->GetSelectionSet().AddItem(new CountedItem(&deleted));
        // Frees the selected and the hovered item but leaves the one in the widget layer's set;
        // the scene's destructor brings the count to 3.
        scene.ClearSelection();
        EXPECT_EQ(deleted, 2);
        // Not destroyed by its host: the destructor frees the layers and the widget set's item.
    }
    EXPECT_EQ(deleted, 3);
    VSceneManager destroyed;
    // After Destroy the getters return null, and the destructor still runs on this scene when the
    // test ends, so it must accept one already torn down.
    destroyed.Destroy();
    EXPECT_EQ(destroyed.GetRenderLayer(RENDER_LAYER_MODEL), nullptr);
    EXPECT_EQ(destroyed.GetSelectionSet(), nullptr);
}

}  // namespace
