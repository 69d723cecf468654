// Names taken before the plug-in loads: the plug-in's refused commands are deleted (under the leak
// checker a kept one fails the program), their ids are mapped all the same, and the rows after a
// refused one still register.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/TSingleton.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

#include <gtest/gtest.h>

using namespace Ostrel;

TEST(RefusedRegistration, TheFirstCommandStaysAndTheIdsAreMapped)
{
    VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
    ASSERT_EQ(manager.findCommand(VmCommandIds::Box), nullptr) << "the plug-in must not be loaded yet";
    auto* box = new VmViewCommand;
    auto* debugMode = new VmCommand;
    ASSERT_TRUE(manager.registerCommand(VmCommandIds::Box, box));
    ASSERT_TRUE(manager.registerSysCommand(VmCommandIds::DebugMode, debugMode));

    ASSERT_TRUE(DesignCmdTest::LoadPlugins());
    EXPECT_EQ(manager.findCommand(VmCommandIds::Box), box);
    EXPECT_EQ(manager.findCommand(33984), box) << "mapped although the plug-in's box was refused";
    EXPECT_EQ(manager.findSysCommand(VmCommandIds::DebugMode), debugMode);
    VmCommand* cone = manager.findCommand(VmCommandIds::Cone);
    ASSERT_NE(cone, nullptr) << "the next row registers";
    EXPECT_TRUE(cone->isReturnEditor());
    EXPECT_EQ(manager.findCommand(33983), cone);
}
