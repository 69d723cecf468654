// Without the stock-shape files the axis arrows have no shapes, and the layers draw their triads as
// coloured lines.
#include "core/base/TSingleton.h"
#include "viz3d/VArrowWidget.h"
#include "viz3d/VPrimitiveFactory.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "vizdb/VCamera.h"

using namespace Ostrel;

class NoStockShapeTest : public GLTest::OffscreenTest {};

TEST_F(NoStockShapeTest, ArrowsAreInvalidAndTheTriadsDrawLines)
{
    ASSERT_EQ(TSingleton<VPrimitiveFactory>::Instance().GetCone(), nullptr) << "a Data folder is in reach";
    std::unique_ptr<VArrowWidget> arrow(VArrowWidget::Create(STOCK_AXIS_X));
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->IsValid());
    VAxisWidget triad;
    EXPECT_FALSE(triad.IsValid());

    VSceneManager scene;
    window.GetCamera()->LookAt(VMath::Vector3(0, 0, 500), VMath::Vector3::ZERO, VMath::Vector3::UNIT_Y);
    {
        VRenderContext context(window, &scene);
        scene.Render(context);
    }
    ReadBack();
    // The foreground's x line runs right from the middle of its corner at (10, 10).
    const GLTest::Pixel xAxis = At(90, 60);
    EXPECT_GT(xAxis[0], 200);
    EXPECT_LT(xAxis[1], 60);
    scene.Destroy();
}
