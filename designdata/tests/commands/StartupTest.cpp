// The library's start-up: the nine document commands and the display manager are there once the
// library has loaded, the display manager equips 3D views only, and registering again adds nothing.
#include <gtest/gtest.h>

#include "designdata/VmCameraControler3d.h"
#include "designdata/VmDesignDataRegistration.h"
#include "designdata/VmDisplayManager3d.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/VmViewState3d.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmView.h"
#include "mvc/VmViewState.h"
#include "mvc/VmCameraControler.h"

using namespace Ostrel;

namespace {

// Derives straight from VmView, so a cast to VmView3d fails on it. The display manager must answer
// null for such a view.
class OtherView : public VmView {
public:
    explicit OtherView(VmDocument* document) : VmView(document) {}
};

const wchar_t* const LibraryCommands[] = {
    VmCommandIds::ExportBrep, VmCommandIds::ExportComponent, VmCommandIds::Group,
    VmCommandIds::UnGroup,    VmCommandIds::Remove,          VmCommandIds::ImportBrep,
    VmCommandIds::ImportComponent, VmCommandIds::ImportImage, VmCommandIds::Pick,
};

}  // namespace

TEST(StartupTest, CommandsAreRegisteredOnceAndAgainNothing)
{
    VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
    // The pointers found first are kept, so that the second loop can tell an untouched command
    // from one replaced by an equal one under the same name.
    std::vector<VmCommand*> registered;
    for (const wchar_t* name : LibraryCommands) {
        registered.push_back(manager.findCommand(name));
        EXPECT_NE(registered.back(), nullptr) << name;
    }
    // The refused objects are deleted (the leak check of the sanitizer build sees it).
    EXPECT_EQ(VmRegisterDesignDataCommands(), 0);
    for (size_t i = 0; i < registered.size(); ++i)
        EXPECT_EQ(manager.findCommand(LibraryCommands[i]), registered[i]) << LibraryCommands[i];
}

TEST(StartupTest, TheDisplayManagerEquipsOnly3DViews)
{
    VmDisplayManager* manager = VmDisplayManager::Find(L"VmDisplayManager3d");
    // A null manager fails here too, since dynamic_cast of null gives null. The assertion has to
    // stop the test, because the lines below call through the pointer.
    ASSERT_NE(dynamic_cast<VmDisplayManager3d*>(manager), nullptr);

    VmDocument3d doc;
    VmView3d view(&doc);
    // The test owns what the manager creates. The owners are declared after the view and the
    // document, so the created objects are destroyed before the view they were made for.
    std::unique_ptr<VmCameraControler> camera(manager->CreateCameraControler(&view));
    std::unique_ptr<VmViewContext> context(manager->CreateViewContext(&view));
    std::unique_ptr<VmViewState> state(manager->CreateViewState(&view));
    EXPECT_NE(dynamic_cast<VmCameraControler3d*>(camera.get()), nullptr);
    EXPECT_NE(dynamic_cast<VmViewContext3d*>(context.get()), nullptr);
    ASSERT_NE(dynamic_cast<VmViewState3d*>(state.get()), nullptr);
    EXPECT_EQ(state->GetSelectFilter(), 32u);

    OtherView other(&doc);
    // The unique_ptr deletes an object that was created against expectation, so a failure here
    // does not also leak.
    EXPECT_EQ(std::unique_ptr<VmCameraControler>(manager->CreateCameraControler(&other)), nullptr);
    EXPECT_EQ(std::unique_ptr<VmViewContext>(manager->CreateViewContext(&other)), nullptr);
}

TEST(StartupTest, ASecondLibraryObjectIsRefusedAndLeavesTheFirstRegistered)
{
    // Comparing addresses shows that the destructor of the refused object did not unregister the
    // manager it had failed to replace.
    VmDisplayManager* first = VmDisplayManager::Find(L"VmDisplayManager3d");
    {
        VmDesignDataLibrary second;
        EXPECT_FALSE(second.IsRegistered());
    }
    EXPECT_EQ(VmDisplayManager::Find(L"VmDisplayManager3d"), first);

    // Once the library's own manager is gone, a new library object registers and unregisters its own.
    ASSERT_TRUE(VmDisplayManager::Unregister(L"VmDisplayManager3d"));
    {
        // The inner scope ends the object's life before the last lookup, which then has to find
        // nothing.
        VmDesignDataLibrary again;
        EXPECT_TRUE(again.IsRegistered());
        EXPECT_NE(VmDisplayManager::Find(L"VmDisplayManager3d"), nullptr);
    }
    EXPECT_EQ(VmDisplayManager::Find(L"VmDisplayManager3d"), nullptr);
    // Puts a manager back under the name, because tests run later in the same process look it up.
    VmDisplayManager::Register(new VmDisplayManager3d);
}
