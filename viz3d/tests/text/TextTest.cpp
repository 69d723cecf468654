// Text and dimension nodes: the value written the same in any locale, the lines from the last Update,
// and the matrices texts are drawn under: billboards facing the camera at a fixed pixel height.
#include <GL/glew.h>

#include <locale>
#include <string>

#include "viz3d/VRenderContext.h"
#include "viz3d/VTextItem.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "vizdb/VCamera.h"

using namespace Ostrel;
using VMath::Vector3;

namespace {

// A global locale that writes a decimal comma, as a German desktop does.
class CommaPoint : public std::numpunct<wchar_t> {
protected:
    wchar_t do_decimal_point() const override { return L','; }
};

TEST(LengthDimensionTest, ValueLinesAndUpdate)
{
    struct Case {
        Vector3 start, end;
        const wchar_t* text;
    } cases[] = {
        {{0, 0, 0}, {12.5, 0, 0}, L"12.5"},
        {{0, 0, 0}, {0, 100, 0}, L"100"},
        {{1, 2, 3}, {1, 2, 3}, L"0"},
        {{0, 0, 0}, {3, 4, 0}, L"5"},
        {{0, 0, 0}, {1.0 / 3.0, 0, 0}, L"0.333333"},
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    for (const Case& c : cases) {
        VLengthDimensionNode dimension;
        dimension.SetStart(c.start);
        dimension.SetEnd(c.end);
        dimension.Update();
        EXPECT_EQ(dimension.GetValueText(), c.text);
    }
    std::locale::global(previous);

    VLengthDimensionNode dimension;
    dimension.SetStart(Vector3(0, 0, 0));
    dimension.SetEnd(Vector3(10, 0, 0));
    dimension.Update();
    // Offset a quarter turn about +Z from the measured direction: +Y.
    EXPECT_TRUE(dimension.GetStartLine().GetEndPoint().positionEquals(Vector3(0, 8, 0)));
    EXPECT_TRUE(dimension.GetEndLine().GetEndPoint().positionEquals(Vector3(10, 8, 0)));
    EXPECT_TRUE(dimension.GetDimensionLine().GetStartPoint().positionEquals(Vector3(0, 6, 0)));
    EXPECT_TRUE(dimension.GetTextPosition().positionEquals(Vector3(5, 6, 0)));
    EXPECT_EQ(dimension.GetDimensionLine().GetEdgeColor(), VMath::ColourValue(0, 0.5f, 0.5f, 1));

    dimension.SetStart(Vector3(-20, 0, 0));
    EXPECT_EQ(dimension.GetValueText(), L"10") << "unchanged without Update";
    EXPECT_TRUE(dimension.GetDimensionLine().GetStartPoint().positionEquals(Vector3(0, 6, 0)));

    VLengthDimensionNode collapsed;
    collapsed.SetStart(Vector3(4, 4, 4));
    collapsed.SetEnd(Vector3(4, 4, 4));
    collapsed.Update();
    for (const VPrmLine* line : {&collapsed.GetStartLine(), &collapsed.GetEndLine(), &collapsed.GetDimensionLine()}) {
        EXPECT_EQ(line->GetStartPoint(), Vector3(4, 4, 4));
        EXPECT_EQ(line->GetEndPoint(), Vector3(4, 4, 4));
    }
}

// Records the matrices its glyphs would be drawn under.
class ProbeText : public VTextItem {
public:
    VMath::Matrix4 modelView, projection;
    int draws = 0;

protected:
    void doRender(VRenderContext& context) override
    {
        ++draws;
        double mv[16], p[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, p);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                modelView[r][c] = mv[c * 4 + r];
                projection[r][c] = p[c * 4 + r];
            }
        VTextItem::doRender(context);
    }
};

class TextTest : public GLTest::OffscreenTest {
protected:
    // Renders the text under the window camera; false when no frame could start.
    void Draw(VTextItem& text)
    {
        ASSERT_TRUE(device->BeginRender());
        VCamera& camera = *window.GetCamera();
        camera.SetProjectionMatrix(window.GetViewport()->ComputeOrthoProjection());
        device->SetViewport(*window.GetViewport());
        device->SetProjectionMatrix(camera.GetProjectionMatrix());
        device->SetViewMatrix(camera.GetViewMatrix());
        VRenderContext context(window);
        text.Render(context);
        EXPECT_EQ(context.WorldMatrix(), VMath::Matrix4::IDENTITY);
        device->EndRender();
    }
    // The pixel height of a unit up the text's own y (OpenGL keeps floats).
    static double PixelHeight(const ProbeText& text, int viewportHeight)
    {
        const VMath::Vector4 up = text.projection * (text.modelView * VMath::Vector4(0, 1, 0, 0));
        return std::abs(up.y) * viewportHeight / 2.0;
    }
};

TEST_F(TextTest, BillboardsFaceTheCameraAndPlainTextsTurnWithTheirNode)
{
    ProbeText text;
    EXPECT_EQ(text.GetColor(), VMath::ColourValue(1, 0, 0, 1));
    Draw(text);
    EXPECT_EQ(text.draws, 0) << "an empty text draws nothing";
    text.SetText(L"A");
    text.Rotation(Vector3(0, 0, 30));
    text.Translate(Vector3(10, 0, 0));
    window.GetCamera()->LookAt(Vector3(300, -200, 400), Vector3(0, 0, 0), Vector3::UNIT_Z);

    text.SetBillboard(true);
    Draw(text);
    ASSERT_EQ(text.draws, 1);
    // In eye space the text's axes are the eye's: the upper 3x3 is the identity.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(text.modelView[r][c], r == c ? 1.0 : 0.0, 1e-5);

    text.SetBillboard(false);
    Draw(text);
    const VMath::Matrix4 expected = window.GetCamera()->GetViewMatrix() * text.GetTransform();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(text.modelView[r][c], expected[r][c], 1e-4);
}

TEST_F(TextTest, AutoScaleKeepsTheGlyphHeightInPixelsAcrossZooms)
{
    ProbeText text;
    text.SetText(L"12.5");
    text.SetBillboard(true);
    text.SetAutoScale(true);
    text.Scale(Vector3(40, 40, 40));
    for (double scale : {1.0, 0.25, 3.0}) {
        window.GetViewport()->SetScale(scale);
        Draw(text);
        EXPECT_NEAR(PixelHeight(text, Size), 40.0, 1e-3) << scale;
    }
    text.SetAutoScale(false);
    window.GetViewport()->SetScale(2.0);
    Draw(text);
    EXPECT_NEAR(PixelHeight(text, Size), 20.0, 1e-3);
}

}  // namespace
