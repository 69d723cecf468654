/*
 * Runs the plug-in loader against a configuration file written for each test and checks which
 * libraries load, in what order and what is reported. A helper empties the process-wide plug-in
 * sections, writes a language file and a configuration file into a temporary folder, and loads
 * that configuration; doTask then works from it. The library manager, string table and loaded
 * plug-ins are shared by the whole process, so what one test loads is still there for the next.
 */
#include "designdata/VmDesginPluginLoader.h"

#include "core/config/VmConfigOption.h"
#include "core/dll/VmDllManager.h"
#include "core/dll/VmSplashMessage.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/tests/plugin/TestPluginRegistry.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;
using Ostrel::test::loadedTestPlugins;
using Ostrel::test::relativeToModule;

namespace {

// Records each text with the plug-ins that had loaded when it came, to show it follows its load.
struct RecordingSplash : VmSplashMessage {
    // The list of loaded plug-ins is read at the moment of the call, so a text that ended in its
    // own library's letter proves the load came first.
    void SetMessage(const std::wstring& text) override { texts.push_back(text + L" | " + loadedTestPlugins()); }
    std::vector<std::wstring> texts;
};

// Points the process-wide configuration at a configuration file written into the folder, with the
// plug-in sections of earlier tests in this process emptied.
void useConfiguration(const VelTestFolder& folder, const std::string& text)
{
    for (const wchar_t* section : VmDesginPluginLoader::kPluginSections)
        TSingleton<VmConfigOption>::Instance().getOptions(section).clear();
    const std::string language = folder.write("Language/test.rxml",
        "<Velmora.Resource><String source=\"LoaderTest\" target=\"loaded\"/></Velmora.Resource>");
    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    config.setConfigFile(relativeToModule(folder.write(
        "Velmora.ini", "StringResource=" + vmstring2utf8(relativeToModule(language)) + "\n" + text)));
    // A fatal assertion returns only from the function it stands in, so a failure here is recorded
    // but does not stop the calling test.
    ASSERT_TRUE(config.loadConfigFile());
}

}  // namespace

TEST(PluginLoader, LoadsSectionsInOrderAndKeysAscendingPastAFailingEntry)
{
    VelTestFolder folder;
    useConfiguration(folder,
                     "[PlatformPlugins]\n"
                     "b=libVelTestPluginB.so\n"
                     "a=libVelTestPluginA.so\n"
                     "Z=libVelNoSuchPlugin.so\n"
                     "[BusinessPlugins]\n"
                     "C=./libVelTestPluginC.so\n"
                     "a=libVelTestPluginD.so\n"
                     "[DataExchangePlugins]\n"
                     "A=libVelTestPluginD.so\n");
    std::vector<std::wstring> log;
    // The hook refers to the local log, so it has to be replaced before log goes out of scope.
    VmSetDiagnosticHook([&](const std::wstring& line) { log.push_back(line); });
    // A relative name with a folder must not depend on where the program was started.
    char previous[4096];
    ASSERT_TRUE(::getcwd(previous, sizeof previous));
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);

    RecordingSplash splash;
    VmDesginPluginLoader().doTask(&splash);

    // The working directory belongs to the whole process, so it is put back before the results are
    // checked.
    ASSERT_EQ(::chdir(previous), 0);
    VmSetDiagnosticHook(VmDiagnosticHook());

    EXPECT_EQ(loadedTestPlugins(), L"A;B;C;D;");
    // Keys sort by character code, capitals first: Z, a, b, then C, a, then A. The fifth text
    // still shows A;B;C; because key a is already taken by plug-in A; plug-in D loads only under
    // key A. A text comes for failed and repeated entries too.
    EXPECT_EQ(splash.texts, (std::vector<std::wstring>{
                                L"Loading Plugin: libVelNoSuchPlugin.so | ",
                                L"Loading Plugin: libVelTestPluginA.so | A;",
                                L"Loading Plugin: libVelTestPluginB.so | A;B;",
                                L"Loading Plugin: ./libVelTestPluginC.so | A;B;C;",
                                L"Loading Plugin: libVelTestPluginD.so | A;B;C;",
                                L"Loading Plugin: libVelTestPluginD.so | A;B;C;D;",
                            }));
    // Only the library that could not be opened is logged; the repeated key a leaves no line.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(L"libVelNoSuchPlugin.so"), std::wstring::npos);
    EXPECT_NE(log[0].find(L"No such file"), std::wstring::npos) << vmstring2utf8(log[0]);

    VmDllManager& manager = TSingleton<VmDllManager>::Instance();
    ASSERT_NE(manager.findDll(L"a"), nullptr);
    EXPECT_EQ(manager.findDll(L"a")->fileName(), L"libVelTestPluginA.so") << "a repeated key keeps its first library";
    // An entry that failed stays registered under its key, just not loaded.
    EXPECT_FALSE(manager.findDll(L"Z")->isLoaded());
    EXPECT_EQ(TSingleton<VmLocalizationManager>::Instance().FindString("LoaderTest"), L"loaded");
}

TEST(PluginLoader, WithoutPluginSectionsOnlyTheLanguageStringsLoad)
{
    VelTestFolder folder;
    useConfiguration(folder, "[Other]\nx=libVelTestPluginA.so\n");
    // The string table outlives the other test, which loads the same source text, so the target is
    // changed first; the last lookup then depends on this doTask.
    TSingleton<VmLocalizationManager>::Instance().AddString("LoaderTest", L"");
    // Plug-ins from an earlier test may still be loaded, so the check compares with this state and
    // not with an empty list.
    const std::wstring before = loadedTestPlugins();
    VmDesginPluginLoader loader;
    VmDesginPluginLoader copy(loader);
    copy.doTask(nullptr);
    EXPECT_EQ(loadedTestPlugins(), before);
    // The section Other is not among those the loader walks, so its key never reaches the library
    // manager.
    EXPECT_EQ(TSingleton<VmDllManager>::Instance().findDll(L"x"), nullptr);
    EXPECT_EQ(TSingleton<VmLocalizationManager>::Instance().FindString("LoaderTest"), L"loaded");
}
