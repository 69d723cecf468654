// Shape drawing by render mode, read back from the pixels, and the setting aside of transparent shapes.
#include "core/base/TSingleton.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VPrimitiveFactory.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VShapeDrawer.h"
#include "viz3d/VTransparentItem.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "vizdb/VLight.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VRenderStyle.h"

using namespace Ostrel;

namespace {

// Draws shapes into a frame that SetUp has already begun and compares pixels and leftover OpenGL
// state. Draw sends a shape through a visitor under a given render mode; edges, vertices and boxes
// go straight to the context's drawer. Both use the one context made in SetUp, with its bluish
// face colour and red edges, so a style or mode set on it lasts until the test ends. As the frame
// is open, tests also call OpenGL directly, to set up state or to draw something after the shape.
class DrawTest : public GLTest::OffscreenTest {
protected:
    void SetUp() override
    {
        GLTest::OffscreenTest::SetUp();
        // On failure this returns from SetUp with the context still null. GoogleTest then skips
        // the test body but still runs TearDown, where resetting a null pointer does nothing.
        ASSERT_TRUE(Begin());
        context = std::make_unique<VRenderContext>(window);
        context->Style().SetFaceColor(VMath::ColourValue(0.2f, 0.4f, 0.6f, 1.0f));
        context->Style().SetEdgeColor(VMath::ColourValue(1.0f, 0.0f, 0.0f, 1.0f));
    }
    void TearDown() override
    {
        // The context was built on the window, so it goes before the base class tears down.
        context.reset();
        GLTest::OffscreenTest::TearDown();
    }
    // The shape calls the visitor back through SelfVisit, and the visitor draws with the context's
    // mode. The mode stays set afterwards, which is why each call passes its own.
    void Draw(VPrsShape& shape, unsigned mode)
    {
        context->SetRenderMode(mode);
        VDrawShapeVisitor visitor(*context);
        shape.SelfVisit(&visitor);
    }
    // A directional light straight down the view axis, onto faces whose normals point at +Z.
    void LightFromFront()
    {
        VLight light;
        // The last component 0 makes this a direction instead of a place. With ambient and
        // specular black, the light adds to a face only by the angle of its normal.
        light.SetPosition(VMath::Vector4(0, 0, 1, 0));
        light.SetAmbient(VMath::ColourValue(0, 0, 0, 1));
        light.SetDiffuse(VMath::ColourValue(1, 1, 1, 1));
        light.SetSpecular(VMath::ColourValue(0, 0, 0, 1));
        device->SetLight(0, light);
    }

    std::unique_ptr<VRenderContext> context;
};

// SetUp's face colour in bytes: 0.2, 0.4 and 0.6 of 255.
const GLTest::Pixel FaceColour{51, 102, 153, 255};

}  // namespace

TEST_F(DrawTest, FlatModeGivesTheExactFaceColour)
{
    std::unique_ptr<VPrsFace> face(GLTest::MakeSquare(50, 50, 150, 150));
    Draw(*face, RENDER_MODE_FLAT);
    ReadBack();
    EXPECT_EQ(At(100, 100), FaceColour);
    EXPECT_TRUE(IsBlack(At(20, 20)));
}

TEST_F(DrawTest, ShadedModeLightsByTheNormalsAndDrawsFacesWithoutThem)
{
    LightFromFront();
    // The last argument turns the normals: 1 towards the light, -1 away from it, and 0 leaves the
    // face without any, as the assertion below makes sure.
    std::unique_ptr<VPrsFace> facing(GLTest::MakeSquare(10, 10, 80, 80, 0, 1.0f));
    std::unique_ptr<VPrsFace> away(GLTest::MakeSquare(90, 10, 160, 80, 0, -1.0f));
    std::unique_ptr<VPrsFace> bare(GLTest::MakeSquare(170, 10, 240, 80, 0, 0.0f));
    ASSERT_TRUE(bare->NormalBuffer().empty());
    for (VPrsFace* face : {facing.get(), away.get(), bare.get()})
        Draw(*face, RENDER_MODE_SHADED);
    ReadBack();
    Screenshot("draw-shaded");
    const GLTest::Pixel lit = At(45, 45), dark = At(125, 45), plain = At(205, 45);
    // Blue is compared because it is the strongest part of the face colour, 153 of 255, and so
    // shows shading best.
    EXPECT_GT(lit[2], dark[2] + 60) << "lit from the front";
    EXPECT_FALSE(IsBlack(dark)) << "ambient light";
    EXPECT_FALSE(IsBlack(plain)) << "no normal array, still drawn";
    // An array left enabled would have a later face without normals read through an earlier face's
    // pointer.
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
}

TEST_F(DrawTest, WireframeOverFacesLeavesLaterPolygonsFilled)
{
    LightFromFront();
    std::unique_ptr<VPrsFace> face(GLTest::MakeSquare(20, 20, 120, 120));
    // Two different values, neither of them the default 0, so that a reset or a swap of factor and
    // units would show.
    glPolygonOffset(2.0f, 3.0f);
    Draw(*face, RENDER_MODE_SHADED | RENDER_MODE_WIREFRAME);
    GLfloat offset[2] = {0.0f, 0.0f};
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offset[0]);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &offset[1]);
    EXPECT_EQ(offset[0], 2.0f) << "the offset another pass set is kept";
    EXPECT_EQ(offset[1], 3.0f);
    glPolygonOffset(0.0f, 0.0f);
    glDisable(GL_LIGHTING);
    glColor3f(0, 1, 0);
    // Drawn by hand after the wireframe pass: with the polygon mode still on lines, the middle of
    // this quad would stay black.
    glBegin(GL_QUADS);
    glVertex2d(150, 150);
    glVertex2d(230, 150);
    glVertex2d(230, 230);
    glVertex2d(150, 230);
    glEnd();
    ReadBack();
    Screenshot("draw-wireframe");
    // The square is drawn as two triangles, so their shared side crosses its middle at (70, 70).
    // (90, 40) lies off that line and shows the face.
    EXPECT_EQ(At(70, 70), (GLTest::Pixel{255, 0, 0, 255})) << "the diagonal, in the edge colour";
    EXPECT_GT(At(90, 40)[2], 100) << "the face under the lines";
    EXPECT_EQ(At(190, 190), (GLTest::Pixel{0, 255, 0, 255})) << "a later quad is filled";
    // Two integers, because OpenGL writes a front and a back mode for this query.
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_LINE));
}

TEST_F(DrawTest, EqualDepthRedrawShowsAfterTheOutlineHighlight)
{
    VPrsSolid solid;
    auto* shell = new VPrsShell;
    shell->AddFace(GLTest::MakeSquare(40, 40, 200, 200, 10));
    solid.AddShell(shell);
    Draw(solid, RENDER_MODE_OUTLINE);
    ReadBack();
    Screenshot("draw-outline");
    EXPECT_EQ(At(40, 120), (GLTest::Pixel{255, 255, 0, 255})) << "the yellow outline";
    EXPECT_TRUE(IsBlack(At(120, 60))) << "inside: depth only";
    GLint depthFunc = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    // The outline pass has already written this face's depth. Under GL_LESS a redraw at the same
    // depth would be rejected at every pixel; GL_LEQUAL lets it through.
    EXPECT_EQ(depthFunc, GL_LEQUAL);

    // The same face again at the same depth, as the selection pass does.
    Draw(solid, RENDER_MODE_FLAT);
    ReadBack();
    EXPECT_EQ(At(120, 60), FaceColour);
}

TEST_F(DrawTest, EdgesInTheEdgeColourAndVerticesAsRedPoints)
{
    VPrsEdge edge;
    // The halves put the lines on pixel centres: y 20.5 is the middle of row 20, so a width of 3
    // covers rows 19 to 21.
    edge.PointBuffer() = {20.5f, 20.5f, 0, 200.5f, 20.5f, 0, 200.5f, 100.5f, 0};
    VPrsVertex vertex;
    vertex.SetVertex(VMath::Vector3(60.5, 180.5, 0));
    context->Style().SetLineWidth(3.0f);
    context->Drawer().DrawEdge(edge, *context);
    context->Drawer().DrawVertex(vertex, *context);
    ReadBack();
    EXPECT_EQ(At(100, 20), (GLTest::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(100, 21), (GLTest::Pixel{255, 0, 0, 255})) << "the style's line width";
    EXPECT_EQ(At(200, 60), (GLTest::Pixel{255, 0, 0, 255})) << "one strip through every point";
    EXPECT_TRUE(IsBlack(At(100, 60))) << "not closed";
    EXPECT_EQ(At(61, 181), (GLTest::Pixel{255, 0, 0, 255}));
    // 4 by 4 pixels make 16. The counted box leaves room around the point, so a larger one would
    // show, and the line width of 3 must not change it.
    EXPECT_EQ(CountLit(50, 170, 70, 190), 16) << "a point of size 4";
    GLfloat width = 0, size = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    // Both are back at OpenGL's default of 1, so the edge's width and the vertex's size do not
    // carry over to later drawing.
    EXPECT_EQ(width, 1.0f);
    EXPECT_EQ(size, 1.0f);
}

TEST_F(DrawTest, BoxesInGreenAndNothingForNullOrInfiniteBoxes)
{
    context->Drawer().DrawBBox(VMath::AxisAlignedBox(), *context);
    context->Drawer().DrawBBox(VMath::AxisAlignedBox(VMath::AxisAlignedBox::EXTENT_INFINITE), *context);
    // Read before the finite box is drawn, since afterwards its lines would hide whether the first
    // two drew anything.
    ReadBack();
    EXPECT_EQ(CountLit(0, 0, Size, Size), 0);
    context->Drawer().DrawBBox(VMath::AxisAlignedBox(30.5, 30.5, -5, 130.5, 90.5, 5), *context);
    ReadBack();
    // Column 30 is the box's left side and row 90 its top. (80, 60) is the middle of its face,
    // which would be green if the box were filled.
    EXPECT_EQ(At(30, 60), (GLTest::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(80, 90), (GLTest::Pixel{0, 255, 0, 255}));
    EXPECT_TRUE(IsBlack(At(80, 60))) << "drawn as lines";
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
}

TEST_F(DrawTest, TransparentShapesAreSetAsideOutsideAnOpaqueInstance)
{
    VPrsCompound compound;
    VPrsFace* face = GLTest::MakeSquare(50, 50, 150, 150);
    face->SetTransparent(true);
    compound.AddFace(face);
    context->WorldMatrix(VMath::Matrix4::getTrans(1, 2, 3));

    struct Case {
        const char* name;
        unsigned mode;
        int instance;  // 0 none, 1 opaque, 2 transparent
        bool setAside;
    };
    // A transparent shape waits for a later pass unless something has it drawn at once. An opaque
    // instance overrides the face's own flag, and the selected, hover and transparent passes draw
    // directly. The hover case has a transparent instance to show that the pass wins over it.
    const Case cases[] = {
        {"outside any instance", RENDER_MODE_FLAT, 0, true},
        {"under an opaque instance", RENDER_MODE_FLAT, 1, false},
        {"under a transparent instance", RENDER_MODE_FLAT, 2, true},
        {"selected pass", RENDER_MODE_FLAT | RENDER_MODE_SELECTED, 0, false},
        {"hover pass", RENDER_MODE_FLAT | RENDER_MODE_HOVER, 2, false},
        {"transparent pass", RENDER_MODE_FLAT | RENDER_MODE_TRANSPARENT, 0, false},
    };
    VItemStatus opaque, transparent;
    transparent.SetTransparent(true);
    for (const Case& c : cases) {
        // A new context for each case, so its list of items set aside starts empty and the count
        // of 0 or 1 belongs to this case alone.
        VRenderContext frame(window);
        frame.WorldMatrix(VMath::Matrix4::getTrans(1, 2, 3));
        frame.SetInstance(nullptr, c.instance == 0 ? nullptr : c.instance == 1 ? &opaque : &transparent);
        frame.SetRenderMode(c.mode);
        // Without this the face drawn by an earlier case would still light (100, 100).
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        VDrawShapeVisitor visitor(frame);
        compound.SelfVisit(&visitor);
        ReadBack();
        ASSERT_EQ(frame.GetTransparentItems().size(), c.setAside ? 1u : 0u) << c.name;
        EXPECT_EQ(IsBlack(At(100, 100)), c.setAside) << c.name;
        if (c.setAside) {
            EXPECT_EQ(frame.GetTransparentItems().front()->GetShape(), face) << c.name;
            // The item is drawn after the visit, when the context may hold another matrix, so it
            // has to carry the one it was met under.
            EXPECT_EQ(frame.GetTransparentItems().front()->GetWorldMatrix(), VMath::Matrix4::getTrans(1, 2, 3));
        }
    }
}

TEST_F(DrawTest, ContextComposesWorldMatricesInnermostLast)
{
    // In OpenGL's layout: transposed, so the outer transform's translation is carried by the inner one.
    const VMath::Matrix4 outer = VMath::Matrix4::getTrans(10, 0, 0).transpose();
    const VMath::Matrix4 inner = VMath::Matrix4::getScale(2, 2, 2).transpose();
    VMath::Matrix4 saved;
    context->MultMatrix(outer, false);
    // The third argument receives the world matrix from before the call, so that a caller can put
    // it back after the inner shape.
    context->MultMatrix(inner, true, &saved);
    EXPECT_EQ(saved, outer);
    const VMath::Matrix4 world = context->WorldMatrix().transpose();
    // x 1 is scaled to 2 and then moved by 10, giving 12. The other order would give (1 + 10) * 2
    // = 22.
    EXPECT_EQ(world * VMath::Vector3(1, 0, 0), VMath::Vector3(12, 0, 0));
    GLdouble gl[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, gl);
    EXPECT_EQ(gl[0], 2.0) << "multiplied onto OpenGL's matrix";
}

TEST_F(DrawTest, StockShapesDrawLitWithTheirOutlines)
{
    VPrimitiveFactory& factory = TSingleton<VPrimitiveFactory>::Instance();
    VPrsShape* cone = factory.GetCone();
    VPrsShape* cylinder = factory.GetCylinder();
    ASSERT_NE(cone, nullptr);
    ASSERT_NE(cylinder, nullptr);
    LightFromFront();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int i = 0; i < 2; ++i) {
        glPushMatrix();
        // OpenGL applies the last of these first: the shape is scaled, tipped about x, then moved.
        // Its own z axis then points up and towards the viewer, and one unit along it rises about
        // 78 pixels, 90 times the sine of 60 degrees.
        glTranslated(i == 0 ? 70 : 180, 110, 0);
        glRotated(-60, 1, 0, 0);
        glScaled(45, 45, 90);
        Draw(i == 0 ? *cone : *cylinder, RENDER_MODE_SHADED | RENDER_MODE_SILHOUETTE);
        glPopMatrix();
    }
    ReadBack();
    Screenshot("draw-stock-shapes");
    EXPECT_GT(CountLit(20, 60, 120, 200), 3000) << "the cone";
    EXPECT_GT(CountLit(130, 60, 230, 200), 4000) << "the cylinder";
    EXPECT_EQ(CountLit(0, 0, Size, 30), 0);
}
