// The plug-in's registration through the real loaded library: every command under its name, table
// and ids, and what a second load does.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "designdata/VmDesginPluginLoader.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"

#include <gtest/gtest.h>

using namespace Ostrel;

namespace {

VmCommandManager& Manager()
{
    return TSingleton<VmCommandManager>::Instance();
}

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DesignCmdTest::LoadPlugins()) << "the plug-ins did not load"; }
};

}  // namespace

TEST_F(RegistrationTest, DebugModeIsAnUnmappedSystemCommandThatRuns)
{
    VmCommand* command = Manager().findSysCommand(VmCommandIds::DebugMode);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(Manager().findCommand(VmCommandIds::DebugMode), nullptr) << "not a view command";
    // The shell maps 32827; the plug-in maps no id to it in either table.
    EXPECT_EQ(Manager().findSysCommand(32827), nullptr);
    EXPECT_EQ(Manager().findCommand(32827), nullptr);
    EXPECT_FALSE(command->needViewContext());
    EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(command->execute());

    Manager().mapSysCommand(32827, VmCommandIds::DebugMode);
    EXPECT_TRUE(TSingleton<VmCommandRoute>::Instance().onSysCommand(32827));
}

TEST_F(RegistrationTest, TheShippedConfigurationNamesThePlugin)
{
    VmConfigOption shipped;
    ASSERT_TRUE(shipped.loadConfigFile());
    EXPECT_EQ(shipped.getOptions(L"BusinessPlugins")[L"DesignCmd"], L"libVelDesignCmd.so");
}

// The library is loaded once: a second configuration key for the same file registers nothing new.
TEST_F(RegistrationTest, ASecondKeyForTheSameFileChangesNothing)
{
    VmCommand* debugMode = Manager().findSysCommand(VmCommandIds::DebugMode);
    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    config.getOptions(L"DataExchangePlugins")[L"DesignCmdAgain"] = L"./libVelDesignCmd.so";
    VmDesginPluginLoader().doTask(nullptr);
    config.getOptions(L"DataExchangePlugins").erase(L"DesignCmdAgain");
    EXPECT_EQ(Manager().findSysCommand(VmCommandIds::DebugMode), debugMode);
}
