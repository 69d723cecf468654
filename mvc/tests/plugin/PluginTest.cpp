// A plug-in loaded with dlopen fills the registry that the program reads.
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace Ostrel;

TEST(CommandPlugin, RegistersIntoTheProgramsCommandManager)
{
    VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
    ASSERT_EQ(manager.findCommand(L"PluginTestCommand"), nullptr);
    EXPECT_NE(manager.findCommand(VmCommandIds::FitAll), nullptr);  // the framework's own, at load

    void* plugin = dlopen(VEL_TEST_PLUGIN, RTLD_NOW);
    ASSERT_NE(plugin, nullptr) << dlerror();
    VmCommand* command = manager.findCommand(L"PluginTestCommand");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(manager.findCommand(45001), command);
    EXPECT_TRUE(TSingleton<VmCommandRoute>::Instance().onCommand(45001, nullptr));

    // A second load of the same file runs no initialiser again: the command is still the first one.
    void* again = dlopen(VEL_TEST_PLUGIN, RTLD_NOW);
    EXPECT_EQ(again, plugin);
    EXPECT_EQ(manager.findCommand(L"PluginTestCommand"), command);
    // Never unloaded: the registry holds the plug-in's objects.
}
