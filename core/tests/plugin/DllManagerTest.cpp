/*
 * Drives the plug-in manager with real shared libraries: a key is registered with a library
 * object, may be given a dynamic object, and is then loaded and unloaded by that key. Small
 * recorders collect life-cycle events and log lines so that their content and order can be
 * compared. The first test needs the process-wide singleton; the others use a local manager or a
 * bare library object. Loaded modules belong to the process and not to a manager, so they can
 * carry over from one test to the next.
 */
#include "core/dll/VmDllManager.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/tests/plugin/TestPluginRegistry.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;
using Ostrel::test::loadedTestPlugins;

namespace {

// Records its own load, unload and deletion in a list it does not own; the list must outlive the
// object because the destructor still writes to it.
struct LifeCycle : VmDynamicObject {
    explicit LifeCycle(std::vector<std::string>* events) : m_events(events) {}
    ~LifeCycle() override { m_events->push_back("deleted"); }
    void OnLoad() override { m_events->push_back("load"); }
    void OnUnload() override { m_events->push_back("unload"); }
    std::vector<std::string>* m_events;
};

// Collects diagnostic lines for the length of a scope. The hook holds this object's address, so
// the destructor has to remove it; it installs an empty hook and does not bring back an earlier
// one.
struct LogCapture {
    LogCapture() { VmSetDiagnosticHook([this](const std::wstring& line) { lines.push_back(line); }); }
    ~LogCapture() { VmSetDiagnosticHook(VmDiagnosticHook()); }
    std::vector<std::wstring> lines;
};

}  // namespace

TEST(DllManager, PluginLoadedByNameRegistersIntoTheProcessWideSingleton)
{
    VmDllManager& manager = TSingleton<VmDllManager>::Instance();
    ASSERT_TRUE(manager.registerDll(L"B", new VmDllObject(L"libVelTestPluginB.so")));
    EXPECT_TRUE(manager.isValidGuid(L"B"));
    ASSERT_TRUE(manager.loadDll(L"B"));
    // The plug-in's static initialiser appends "B;" during the load. Reading it from the test's
    // side shows that both share one string table; a search is used because other plug-ins may
    // have added their names before.
    EXPECT_NE(loadedTestPlugins().find(L"B;"), std::wstring::npos);
}

TEST(DllManager, RegistrationRulesAndRepeatedLoads)
{
    std::vector<std::string> events;  // outlives the manager, which may still delete its object
    VmDllManager manager;
    auto* first = new VmDllObject(L"libVelTestPluginA.so");
    ASSERT_TRUE(manager.registerDll(L"A", first));
    // A refused object stays with the caller, so one on the stack will do here; a manager that
    // kept it would later delete memory that was never allocated with new.
    VmDllObject second(L"libVelTestPluginB.so");
    EXPECT_FALSE(manager.registerDll(L"A", &second));
    EXPECT_FALSE(manager.registerDll(L"null", nullptr));
    EXPECT_EQ(manager.findDll(L"A"), first);
    // Keys are compared with case, so "a" does not find "A".
    EXPECT_EQ(manager.findDll(L"a"), nullptr);
    EXPECT_FALSE(manager.loadDll(L"unknown"));

    ASSERT_TRUE(manager.registerDynamicObject(L"A", new LifeCycle(&events)));
    LifeCycle refused(&events);
    EXPECT_FALSE(manager.registerDynamicObject(L"A", &refused));

    EXPECT_FALSE(manager.unloadDll(L"A")) << "not loaded yet";
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(manager.loadDll(L"A"));
    void* handle = first->handle();
    // Loading a loaded key succeeds again but keeps the handle and does not call OnLoad a second
    // time.
    ASSERT_TRUE(manager.loadDll(L"A"));
    EXPECT_EQ(first->handle(), handle);
    EXPECT_EQ(events, std::vector<std::string>{"load"}) << "a loaded key does not run its object again";

    ASSERT_TRUE(manager.unloadDll(L"A"));
    EXPECT_FALSE(first->isLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"load", "unload", "deleted"}));
    // Unloading deletes the dynamic object but keeps the library registered. The next load
    // therefore succeeds with no object to notify, and the event count stays at three.
    EXPECT_TRUE(manager.isValidGuid(L"A"));
    EXPECT_TRUE(manager.loadDll(L"A")) << "a freed key loads again";
    EXPECT_EQ(events.size(), 3u);
}

TEST(DllManager, FailedLoadIsLoggedWithTheLoadersReasonAndCanBeRetried)
{
    VelTestFolder folder;
    // Only the path is made here; the file does not exist yet, so the first load has to fail.
    const std::string later = folder.file("libVelTestPluginCopy.so");
    VmDllManager manager;
    ASSERT_TRUE(manager.registerDll(L"copy", new VmDllObject(utf82vmtring(later))));
    {
        LogCapture log;
        EXPECT_FALSE(manager.loadDll(L"copy"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(L"libVelTestPluginCopy.so"), std::wstring::npos);
        EXPECT_NE(log.lines[0].find(L"No such file"), std::wstring::npos) << vmstring2utf8(log.lines[0]);
        EXPECT_FALSE(manager.findDll(L"copy")->isLoaded());
        EXPECT_FALSE(manager.findDll(L"copy")->lastError().empty());
    }
    // Putting a real plug-in at the missing path lets the same registered object load without a
    // new registration, and success clears its stored error.
    std::filesystem::copy_file(vmstring2utf8(VmFileUtil::moduleDirectory()) + "/libVelTestPluginD.so", later);
    EXPECT_TRUE(manager.loadDll(L"copy"));
    EXPECT_TRUE(manager.findDll(L"copy")->lastError().empty());
}

TEST(DllManager, RelativeNameWithAFolderIsTakenFromTheExecutablesFolder)
{
    VelTestFolder elsewhere;
    char previous[4096];
    ASSERT_TRUE(::getcwd(previous, sizeof previous));
    // The working directory is moved to an empty folder, so a "./" name resolved against it would
    // not be found.
    ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
    VmDllObject relative(L"./libVelTestPluginC.so");
    // The result is kept and checked only after the directory is restored, so a failed load cannot
    // leave later tests in the temporary folder.
    const bool loaded = relative.loadLibrary();
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_TRUE(loaded) << vmstring2utf8(relative.lastError());
    relative.freeLibrary();
    EXPECT_FALSE(relative.isLoaded());
}

TEST(DllManager, DestructorDeletesObjectsWithoutUnloading)
{
    std::vector<std::string> events;
    void* handle = nullptr;
    {
        VmDllManager manager;
        manager.registerDll(L"A", new VmDllObject(L"libVelTestPluginA.so"));
        manager.registerDynamicObject(L"A", new LifeCycle(&events));
        ASSERT_TRUE(manager.loadDll(L"A"));
        handle = manager.findDll(L"A")->handle();
    }
    // No "unload" appears: destroying the manager deletes the object without calling OnUnload.
    EXPECT_EQ(events, (std::vector<std::string>{"load", "deleted"}));
    VmDllObject again(L"libVelTestPluginA.so");
    ASSERT_TRUE(again.loadLibrary());
    // The loader hands out the same handle for a library that is still open, so equal handles show
    // the manager did not close it.
    EXPECT_EQ(again.handle(), handle) << "the module stayed loaded";
}
