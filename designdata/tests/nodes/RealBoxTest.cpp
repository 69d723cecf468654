// A box made by the real entity factory, with the builder plug-ins loaded from a configuration, gets
// its node in the document and draws the kernel's solid.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/tests/support/RealPlugins.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/tests/support/GLTestSupport.h"

using namespace Ostrel;
using VMath::Vector3;

namespace {

class RealBoxTest : public GLTest::OffscreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DesignTest::LoadRealPlugins()) << "the builder plug-ins did not load";
        OffscreenTest::SetUp();
    }
};

}  // namespace

TEST_F(RealBoxTest, FactoryBoxGetsANodeAndDraws)
{
    ASSERT_TRUE(DesignTest::LoadRealPlugins()) << "a second call finds them loaded";
    VmDocument3d doc;
    VrEntity* box = VrEntityFactory::MakeBox(Vector3(100, 100, 0), Vector3::UNIT_Z, Vector3(60, 40, 30));
    ASSERT_NE(box, nullptr) << "no box builder registered";
    VmEntityNode* node = doc.AddEntity(box);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(doc.FindEntity(static_cast<int>(node->GetId())), node);
    EXPECT_EQ(node->GetEntity(), box);

    ASSERT_TRUE(Begin());
    VRenderContext context(window);
    context.SetRenderMode(RENDER_MODE_FLAT);
    node->Render(context);
    ReadBack();
    device->EndRender();
    Screenshot("designdata-factory-box");

    // The box is taken from the regenerated solid at its first draw.
    EXPECT_NEAR(node->GetBBox().getMinimum().x, 100.0, 1e-3);
    EXPECT_NEAR(node->GetBBox().getMaximum().x, 160.0, 1e-3);
    EXPECT_NEAR(node->GetBBox().getMaximum().y, 140.0, 1e-3);
    EXPECT_NEAR(node->GetBBox().getMaximum().z, 30.0, 1e-3);
    EXPECT_EQ(CountLit(105, 105, 155, 135), 50 * 30) << "the solid's top face covers its square";
    EXPECT_EQ(CountLit(0, 0, 95, 256) + CountLit(165, 0, 256, 256), 0) << "nothing drawn beside it";
}
