// Entity, group and topology nodes: placement through the view parameters, the box taken from a
// regenerated entity at the next draw, grips while selected, and what picking returns.
#include <GL/glew.h>

#include <memory>

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSelectedStableShape.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmWidgetCommandButton.h"
#include "geom/VBrepTools3d.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectionSet.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VRenderStyle.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// An entity whose model and grip handles hold presentation squares directly: such handles never
// convert, so every one answers change key 0.
class SquareEntity : public VrEntity {
public:
    // Leaves z1 at its default, so a fresh entity has a box from (0, 0, 0) to (2, 2, 2).
    SquareEntity() { SetSquare(0, 0, 2, 2); }

    std::shared_ptr<VStableShape> GetShape() const override { return shape; }
    std::shared_ptr<VStableShape> GetGripShape() const override { return grips; }

    // A new handle, as a regeneration gives.
    void SetSquare(float x0, float y0, float x1, float y1, float z1 = 2.0f)
    {
        shape = std::make_shared<VStableShape>();
        VPrsFace* face = GLTest::MakeSquare(x0, y0, x1, y1);
        // The box is set by hand and reaches up to z1, whatever the extent of the square itself;
        // this is the height the box checks below expect.
        face->SetBBox(AxisAlignedBox(x0, y0, 0, x1, y1, z1));
        shape->AddPrsShape(face);
    }
    void SetGrip(float x0, float y0, float x1, float y1)
    {
        grips = std::make_shared<VStableShape>();
        grips->AddPrsShape(GLTest::MakeSquare(x0, y0, x1, y1));
    }

    std::shared_ptr<VStableShape> shape;
    // Starts as an empty shape and not as null, so an entity without grips still returns a valid
    // handle.
    std::shared_ptr<VStableShape> grips = std::make_shared<VStableShape>();
};

// The using declarations take over the base constructors and make doSelect callable from a test,
// next to the public Select.
class PickableNode : public VmEntityNode {
public:
    using VmEntityNode::VmEntityNode;
    using VmEntityNode::doSelect;
};

// The id must name an existing view parameter, as the result of the search is used unchecked.
Vector3 VectorOf(const VmEntityNode& node, const wchar_t* id)
{
    return value_cast<Vector3>(node.GetViewParameterManager()->FindParameter(id)->GetValue());
}

// Writes the parameter only. The node's placement follows when updateTransform(true) is called.
void SetVector(VmEntityNode& node, const wchar_t* id, const Vector3& value)
{
    node.GetViewParameterManager()->FindParameter(id)->SetValue(VrVector3Value(value));
}

}  // namespace

// updateTransform(true) carries the view parameters into the node and updateTransform(false)
// carries the node's placement and name back into the parameters. The test goes both ways and ends
// with a node that has no entity.
TEST(NodeTest, ParametersAndPlacementRoundTrip)
{
    SquareEntity entity;
    VmEntityNode node(&entity);
    EXPECT_EQ(node.getDynamicClassId(), VmEntityNode::getClassId());
    // The box is there straight after construction, before any draw.
    EXPECT_EQ(node.GetBBox().getMaximum(), Vector3(2, 2, 2));
    EXPECT_EQ(node.GetModelParameterManager(), entity.GetBuildParameter());
    for (const wchar_t* id : {L"OnLButtonDown", L"OnLButtonUp"}) {
        const VrParameterItem* item = node.GetEventParameterManager()->FindParameter(id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->GetParamDef().IsReadOnly());
        EXPECT_EQ(item->GetParamDef().GetCaption(), id);
    }

    SetVector(node, L"Position", Vector3(10, 0, 0));
    SetVector(node, L"Scale", Vector3(2, 2, 2));
    SetVector(node, L"Rotation", Vector3(0, 0, 90));
    node.updateTransform(true);
    // The node's position is not the parameter itself. It differs by (-1, -1, 0), which equals the
    // shift from scaling by 2 about the centre of the box's base: (1, 1, 0) - 2 * (1, 1, 0). So
    // (10, 0, 0) becomes (9, -1, 0).
    EXPECT_EQ(node.GetPosition(), Vector3(9, -1, 0));
    EXPECT_EQ(node.GetScale(), Vector3(2, 2, 2));
    EXPECT_EQ(node.GetRotation(), Vector3(0, 0, 90));

    // Spoils the parameter on purpose: if the next update read it instead of overwriting it, the
    // check would find zero and not (10, 0, 0).
    SetVector(node, L"Position", Vector3::ZERO);
    node.SetName(L"Box 1");
    node.updateTransform(false);
    EXPECT_EQ(VectorOf(node, L"Position"), Vector3(10, 0, 0));
    EXPECT_EQ(value_cast<std::wstring>(node.GetViewParameterManager()->FindParameter(L"Name")->GetValue()),
              L"Box 1");

    // A node may be built without an entity; it then has neither model parameters nor a shape.
    VmEntityNode userGroupChild(nullptr);
    EXPECT_EQ(userGroupChild.GetModelParameterManager(), nullptr);
    EXPECT_FALSE(userGroupChild.GetShape());
}

TEST(NodeTest, GroupsMergePlacedBoxesCloneAndComposeParents)
{
    SquareEntity entity;
    auto* child = new VmEntityNode(&entity);
    child->Translate(Vector3(10, 0, 0));
    child->SetName(L"child");
    VmGroupNode inner;
    inner.AddNode(child);
    EXPECT_EQ(child->GetParentNode(), &inner);
    // The group's box is that of the child after placement: 0 to 2 in x, moved by 10, gives 10 to
    // 12.
    EXPECT_EQ(inner.GetBBox().getMinimum(), Vector3(10, 0, 0));
    EXPECT_EQ(inner.GetBBox().getMaximum(), Vector3(12, 2, 2));

    VmGroupNode outer;
    inner.Translate(Vector3(0, 5, 0));
    // Sets only the link upwards; inner is not added to outer's children.
    inner.SetParentNode(&outer);
    outer.Translate(Vector3(0, 0, 7));
    VMath::Matrix4 m = VMath::Matrix4::IDENTITY;
    // The parent matrix joins the placements above the child, (0, 5, 0) from inner and (0, 0, 7)
    // from outer. The child's own (10, 0, 0) is not part of it.
    EXPECT_EQ(child->GetParentMatrix(m).getTrans(), Vector3(0, 5, 7));
    // outer is declared after inner and so destroyed before it; the link must be cut while outer
    // still exists.
    inner.SetParentNode(nullptr);

    inner.SetId(4);
    // The caller owns the clone. Its children are new nodes whose parent is the clone, but they
    // share the original entity. Ids are not copied: both levels start at -1, while placement and
    // names are kept.
    std::unique_ptr<VmEntityNode> clone(inner.Clone());
    ASSERT_TRUE(clone->IsGroup());
    EXPECT_EQ(clone->GetId(), -1);
    EXPECT_EQ(clone->GetParentNode(), nullptr);
    EXPECT_EQ(clone->GetPosition(), Vector3(0, 5, 0));
    const auto& children = static_cast<VmGroupNode&>(*clone).GetChildren();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_NE(children.front(), child);
    EXPECT_EQ(children.front()->GetId(), -1);
    EXPECT_EQ(children.front()->GetName(), L"child");
    EXPECT_EQ(children.front()->GetEntity(), &entity);
    EXPECT_EQ(children.front()->GetParentNode(), clone.get());
}

// The click does not run the command; it puts the command's name into the event for whoever
// handles it next.
TEST(NodeTest, WidgetButtonHandsOnItsCommand)
{
    VmWidgetCommandButton button(L"MakeBox");
    VEventContext event;
    EXPECT_TRUE(button.OnLButtonClick(event));
    EXPECT_EQ(event.GetCommandName(), L"MakeBox");
}

namespace {

class NodeDrawTest : public GLTest::OffscreenTest {
protected:
    // Frames are one unit a pixel, the origin at the lower left.
    void Draw(VmEntityNode& node)
    {
        ASSERT_TRUE(Begin());
        VRenderContext context(window);
        context.SetRenderMode(RENDER_MODE_FLAT);
        node.Render(context);
        // The pixels are read while the frame is still open; the tests look at this copy after
        // Draw has returned.
        ReadBack();
        device->EndRender();
    }

    // A ray straight down at (x, y).
    std::unique_ptr<VSelectContext> RayAt(double x, double y)
    {
        auto context = std::make_unique<VSelectContext>(&window, nullptr, nullptr);
        // Starts at z = 100, well above the squares, whose boxes end at z = 2.
        context->SetRay(VMath::Ray(Vector3(x, y, 100), Vector3(0, 0, -1)));
        return context;
    }
};

}  // namespace

// The old and the new handle both answer change key 0, so comparing keys alone would miss the new
// square. The node has to notice the changed handle itself, and does so when it is drawn.
TEST_F(NodeDrawTest, RegeneratedBoxIsTakenAtTheNextDrawAlsoUnconverted)
{
    SquareEntity entity;
    VmEntityNode node(&entity);
    entity.SetSquare(20, 20, 60, 60);
    EXPECT_EQ(node.GetBBox().getMaximum(), Vector3(2, 2, 2)) << "not before the draw";
    Draw(node);
    EXPECT_EQ(node.GetBBox().getMinimum(), Vector3(20, 20, 0));
    EXPECT_EQ(node.GetBBox().getMaximum(), Vector3(60, 60, 2));
    EXPECT_FALSE(IsBlack(At(40, 40)));
}

TEST_F(NodeDrawTest, GripsOnlyWhileSelected)
{
    SquareEntity entity;
    entity.SetSquare(20, 20, 60, 60);
    entity.SetGrip(100, 100, 120, 120);
    VmEntityNode node(&entity);
    // Flat mode applies no shading, so the pixel can be compared with pure green exactly.
    node.SetFaceColor(VMath::ColourValue(0.0f, 1.0f, 0.0f, 1.0f));
    Draw(node);
    EXPECT_EQ(At(40, 40), (GLTest::Pixel{0, 255, 0, 255}));
    EXPECT_TRUE(IsBlack(At(110, 110)));

    // Selection changes two things in the next frame: the grips at 100 to 120 appear, and the face
    // colour set above gives way.
    node.SetSelected(true);
    Draw(node);
    Screenshot("designdata-node-selected-with-grips");
    EXPECT_FALSE(IsBlack(At(110, 110)));
    EXPECT_NE(At(40, 40), (GLTest::Pixel{0, 255, 0, 255})) << "a selected node keeps the selection colours";
}

TEST_F(NodeDrawTest, PickingHitsOnlyRealNodesAndOnlyOnAHit)
{
    SquareEntity entity;
    entity.SetSquare(20, 20, 60, 60);
    // The square is set before the node is built, so its box already covers 20 to 60 and picking
    // needs no draw first.
    PickableNode node(&entity);

    auto hit = RayAt(40, 40);
    EXPECT_EQ(node.Select(*hit), 1);
    ASSERT_EQ(hit->GetSelectionSet().Count(), 1);
    // A fresh context for each hit, so the count of 1 belongs to this call alone.
    auto shapeHit = RayAt(40, 40);
    EXPECT_EQ(node.doSelect(*shapeHit), 1);
    ASSERT_EQ(shapeHit->GetSelectionSet().Count(), 1);

    auto miss = RayAt(80, 80);
    EXPECT_EQ(node.Select(*miss), 0);
    EXPECT_EQ(node.doSelect(*miss), 0) << "a miss adds nothing and says so";
    EXPECT_EQ(miss->GetSelectionSet().Count(), 0);

    // The solid covers 0 to 100 in x and y, so the ray at (40, 40) does pass through it. The
    // result is still 0, because a topology node does not offer itself for picking.
    VmTopoNode preview(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(100, 100, 100)));
    auto through = RayAt(40, 40);
    EXPECT_EQ(preview.Select(*through), 0);
    EXPECT_EQ(through->GetSelectionSet().Count(), 0);
}
