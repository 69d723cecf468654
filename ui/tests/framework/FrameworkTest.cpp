// Satellites, the resource guard and the application registry, without a display.
#include "ui/framework/VDllObject.h"
#include "ui/framework/VwAppManager.h"

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmPlatformLibrary.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

using namespace Ostrel;

namespace {

// Checks how satellites are loaded and made current, and how the application registry owns its
// entries. Recorder diverts the diagnostic log into a vector for the length of a scope, and
// CountedApplication counts starts, ends and, through a pointer, deletions. The deletion counter
// lives outside the object, so it can still be read once the registry has deleted it. The last
// test loads a real module and looks for its application in the shared registry.
struct Recorder {
    std::vector<std::wstring> lines;
    // Declared after lines, so the vector already exists when the hook can first write to it. The
    // lambda captures this, so a Recorder has to stay where it was built.
    VmDiagnosticHook saved = VmSetDiagnosticHook([this](const std::wstring& l) { lines.push_back(l); });
    ~Recorder() { VmSetDiagnosticHook(saved); }
};

// A null counter suits objects on the stack, whose deletion no test counts.
class CountedApplication : public VwApplication {
public:
    explicit CountedApplication(int* deleted = nullptr) : m_deleted(deleted) {}
    ~CountedApplication() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    bool onInitInstance() override
    {
        ++inits;
        return true;
    }
    void onExitInstance() override { ++exits; }
    int inits = 0;
    int exits = 0;

private:
    int* m_deleted;
};

TEST(Satellite, VelUIsOwnIsLoadedBesideTheLibraryByAnAbsolutePath)
{
    const VResHandle satellite = VelUIResources().GetInstance();
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->Folder(), vmstring2utf8(VmFileUtil::moduleDirectory()) + "/VelUICHS");
    EXPECT_EQ(satellite->BitmapFile(319), satellite->Folder() + "/bitmap/319.png");
}

// Each of the two failures logs one line, the missing folder first. The second half loads an
// existing folder before a missing one, to show that a failed Load does not keep the earlier
// bundle.
TEST(Satellite, MissingFolderOrUnknownLibraryLeavesTheHandleEmpty)
{
    Recorder log;
    VDllObject dll;
    EXPECT_FALSE(dll.Load(L"/no/such/VelUICHS"));
    EXPECT_EQ(dll.GetInstance(), nullptr);
    VResDllObject res;
    int local = 0;
    EXPECT_FALSE(res.Init(&local, L"VelUICHS")) << "a stack address names no library";
    EXPECT_EQ(res.GetInstance(), nullptr);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find(L"/no/such/VelUICHS"), std::wstring::npos);

    Ostrel::test::VelTestFolder folder;
    folder.makeFolder("Sat");
    EXPECT_TRUE(dll.Load(utf82vmtring(folder.file("Sat"))));
    EXPECT_FALSE(dll.Load(L"/no/such")) << "a failed load unloads what was held";
    EXPECT_EQ(dll.GetInstance(), nullptr);
}

// The throw leaves the inner scope early, so only the guard's destructor can put a's handle back.
// The handle found before the outer guard has to return at the end, whatever it was.
TEST(Satellite, GuardsNestAndUnwindInOrder)
{
    Ostrel::test::VelTestFolder folder;
    folder.makeFolder("A");
    folder.makeFolder("B");
    VDllObject a, b;
    ASSERT_TRUE(a.Load(utf82vmtring(folder.file("A"))));
    ASSERT_TRUE(b.Load(utf82vmtring(folder.file("B"))));
    const VResHandle before = VGetResourceHandle();
    {
        VSwapRes outer(a.GetInstance());
        EXPECT_EQ(VGetResourceHandle(), a.GetInstance());
        try {
            VSwapRes inner(b.GetInstance());
            EXPECT_EQ(VGetResourceHandle(), b.GetInstance());
            throw 1;
        } catch (int) {
        }
        EXPECT_EQ(VGetResourceHandle(), a.GetInstance()) << "restored on the way out of a throw";
    }
    EXPECT_EQ(VGetResourceHandle(), before);
}

TEST(AppManager, RegistrationOwnershipAndOrder)
{
    VwAppManager manager;
    int deleted = 0;
    auto* first = new CountedApplication(&deleted);
    EXPECT_TRUE(manager.addApplication(L"b", first));
    // On the stack on purpose: the refused object must remain the caller's, and a registry that
    // deleted it would break the test.
    CountedApplication second(nullptr);
    EXPECT_FALSE(manager.addApplication(L"b", &second)) << "a taken key stays the caller's";
    EXPECT_FALSE(manager.addApplication(L"c", nullptr));
    EXPECT_EQ(manager.getApplication(L"b"), first);
    EXPECT_TRUE(manager.addApplication(L"a", new CountedApplication(&deleted)));
    EXPECT_TRUE(manager.addApplication(L"B", new CountedApplication(&deleted)));
    std::vector<std::wstring> keys;
    for (auto it = manager.begin(); it != manager.end(); ++it)
        keys.push_back(it->first);
    // Upper case sorts before lower case here, as "B" is 0x42 and "a" is 0x61; "B" and "b" are
    // therefore separate keys.
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"B", L"a", L"b"})) << "code-unit order";
    // Removing an unknown key must delete nothing, which the unchanged count shows.
    manager.removeApplication(L"zz");
    EXPECT_EQ(deleted, 0);
    manager.removeApplication(L"b");
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(manager.getApplication(L"b"), nullptr);
    manager.destroy();
    // One deletion came from removing "b"; destroy adds those of "a" and "B".
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(manager.begin(), manager.end());
}

// The second initInstance still returns true although onInitInstance is not run again, so a
// repeated start counts as success.
TEST(AppManager, StartsAndEndsAnApplicationOnce)
{
    CountedApplication app;
    EXPECT_TRUE(app.initInstance());
    EXPECT_TRUE(app.initInstance());
    EXPECT_EQ(app.inits, 1);
    app.exitInstance();
    app.exitInstance();
    EXPECT_EQ(app.exits, 1);
    wxRibbonBar* noRibbon = nullptr;
    EXPECT_FALSE(app.addRibbonCategory(noRibbon));
}

TEST(AppManager, ALoadedModulesApplicationIsRegisteredInTheOneRegistry)
{
    std::string error;
    // Opening the library runs its static initialisers, so the application is registered by the
    // time the call returns. Finding it through this side's TSingleton proves that the module and
    // the test share one registry.
    void* module = platform::openLibrary(vmstring2utf8(VmFileUtil::moduleDirectory()) + "/libVelUITestApplication.so",
                                         error);
    ASSERT_NE(module, nullptr) << error;
    EXPECT_NE(TSingleton<VwAppManager>::Instance().getApplication(L"ModuleApplication"), nullptr);
    // Plug-ins stay loaded: the registry holds their objects.
}

}  // namespace
