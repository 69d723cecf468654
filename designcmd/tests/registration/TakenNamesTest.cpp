// Names taken before the plug-ins load. A refused command is deleted (under the leak checker a kept
// one fails the program), its ids are mapped all the same, and the rows after it still register.
// Entity builders taken by stand-ins show what a creating editor does when the factory gives no
// entity, or one that builds nothing.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/TSingleton.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "data/VrEntityFactory.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

#include <gtest/gtest.h>

using namespace Ostrel;

namespace StandIn {

// An entity with an empty build graph: it never builds.
class VrConeEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrConeEntityBuilder)
public:
    VrEntity* CreateEntity() override { return new VrEntity; }
};

// As if no builder stood under the name.
class VrCylinderEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrCylinderEntityBuilder)
public:
    VrEntity* CreateEntity() override { return nullptr; }
};

}  // namespace StandIn

namespace {

VmCommand* g_box = nullptr;
VmCommand* g_debugMode = nullptr;

// Takes the names, then loads the plug-ins, before the first test.
class TakenNames : public ::testing::Environment {
public:
    void SetUp() override
    {
        VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
        ASSERT_EQ(manager.findCommand(VmCommandIds::Box), nullptr) << "the plug-in must not be loaded yet";
        g_box = new VmViewCommand;
        g_debugMode = new VmCommand;
        ASSERT_TRUE(manager.registerCommand(VmCommandIds::Box, g_box));
        ASSERT_TRUE(manager.registerSysCommand(VmCommandIds::DebugMode, g_debugMode));
        VrEntityFactory& factory = TSingleton<VrEntityFactory>::Instance();
        ASSERT_TRUE(factory.Register(new StandIn::VrConeEntityBuilder));
        ASSERT_TRUE(factory.Register(new StandIn::VrCylinderEntityBuilder));
        ASSERT_TRUE(DesignCmdTest::LoadPlugins());
    }
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new TakenNames);

}  // namespace

TEST(TakenNames, TheFirstCommandStaysAndTheIdsAreMapped)
{
    VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
    EXPECT_EQ(manager.findCommand(VmCommandIds::Box), g_box);
    EXPECT_EQ(manager.findCommand(33984), g_box) << "mapped although the plug-in's box was refused";
    EXPECT_EQ(manager.findSysCommand(VmCommandIds::DebugMode), g_debugMode);
    VmCommand* cone = manager.findCommand(VmCommandIds::Cone);
    ASSERT_NE(cone, nullptr) << "the next row registers";
    EXPECT_TRUE(cone->isReturnEditor());
    EXPECT_EQ(manager.findCommand(33983), cone);
}

// An entity that builds nothing would be an empty, unpickable node saved with the design; no entity
// at all adds nothing either. Either way the preview is gone from the screen.
TEST(TakenNames, ACreatingEditorAddsOnlyEntitiesThatBuild)
{
    struct Case {
        const wchar_t* command;
        std::vector<std::wstring> messages;
    };
    const Case cases[] = {
        {VmCommandIds::Cone, {L"The cone was not created: its geometry cannot be built from these points."}},
        {VmCommandIds::Cylinder, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command, c.command + wcslen(c.command)));
        DesignCmdTest::Session session;
        ASSERT_TRUE(session.Ready());
        ASSERT_TRUE(session.Run(c.command));
        for (const VMath::Vector3& p : {VMath::Vector3(0, 0, 0), VMath::Vector3(3, 0, 0), VMath::Vector3(3, 4, 0)}) {
            session.Move(p);
            session.Click(p);
        }
        EXPECT_FALSE(session.EditorRunning());
        EXPECT_EQ(session.EntityCount(), 0);
        EXPECT_TRUE(session.Preview().Empty());
        EXPECT_EQ(session.Messages(), c.messages);
        ASSERT_FALSE(session.View().policies.empty());
        EXPECT_EQ(session.View().policies.back(), 4u) << "redrawn without the preview";
    }
}
