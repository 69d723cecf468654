// The framework's own commands: registered under their names, acting on a view only through its
// camera controller, view state and update call.
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmCommandUI.h"
#include "mvc/VmViewCommands.h"
#include "mvc/tests/support/MvcTestViews.h"

#include <gtest/gtest.h>

using namespace MvcTest;

namespace {

// Runs view commands by name through the command route against a recording test view, then reads
// the results from the camera's logged calls, the view's redraws and the view state. Commands that
// supply an editor start it in the view's editor manager, so those tests go on to send mouse and
// key events there. The command manager and route are process-wide singletons, so what one test
// registers is still there for the next.
VmCommandRoute& route() { return TSingleton<VmCommandRoute>::Instance(); }

// Stands in for the document library's pick command: records that its editor started.
class PickProbe : public VmViewCommand {
public:
    bool isReturnEditor() override { return true; }
    // A plain VmEditor is enough here: the test sees that it was started by finding getEditor()
    // non-null, so the probe keeps no record of its own.
    VmEditor* loadEditor() override { return new VmEditor; }
};

// The cast holds for a ViewFixture because its display manager creates a TestState.
TestState& stateOf(ViewFixture& f) { return *static_cast<TestState*>(f.view.GetViewState()); }

}  // namespace

TEST(ViewCommands, AllAreRegisteredWhenTheLibraryLoads)
{
    for (const wchar_t* name :
         {VmCommandIds::PanCamera, VmCommandIds::FitAll, VmCommandIds::FrontView, VmCommandIds::BackView,
          VmCommandIds::TopView, VmCommandIds::BottomView, VmCommandIds::LeftView, VmCommandIds::RightView,
          VmCommandIds::ISOVIew, VmCommandIds::Shade, VmCommandIds::Wireframe, VmCommandIds::HiddenLine,
          VmCommandIds::ShadeWithEdge, VmCommandIds::ShadeWithWireframe, VmCommandIds::ShowBBox,
          VmCommandIds::ShowGrid, VmCommandIds::PickFace, VmCommandIds::PickBody, VmCommandIds::PickEdge,
          VmCommandIds::ZoomCamera})
        EXPECT_NE(TSingleton<VmCommandManager>::Instance().findCommand(name), nullptr) << name;
}

TEST(ViewCommands, CameraCommandsCallTheCameraControler)
{
    ViewFixture f;
    VmViewContext* context = f.view.GetViewContext();
    const struct {
        const wchar_t* name;
        const wchar_t* call;
    } cases[] = {
        {VmCommandIds::FitAll, L"fitAll"},      {VmCommandIds::FrontView, L"view 0"},
        {VmCommandIds::BackView, L"view 1"},    {VmCommandIds::LeftView, L"view 2"},
        {VmCommandIds::RightView, L"view 3"},   {VmCommandIds::TopView, L"view 4"},
        {VmCommandIds::BottomView, L"view 5"},  {VmCommandIds::ISOVIew, L"view 6"},
    };
    for (const auto& c : cases) {
        // Clearing first makes the comparison exact: the command must have made this one call and
        // no other.
        f.camera().calls.clear();
        EXPECT_TRUE(route().executeCommand(c.name, context)) << c.name;
        EXPECT_EQ(f.camera().calls, std::vector<std::wstring>{c.call}) << c.name;
    }
}

TEST(ViewCommands, PanAndZoomDragsMoveTheCameraUntilEscape)
{
    ViewFixture f;
    VmViewContext* context = f.view.GetViewContext();
    const unsigned left = VmMouseFlags::LeftButton;

    ASSERT_TRUE(route().executeCommand(VmCommandIds::PanCamera, context));
    // The pointer's x grows by 4 and its y drops by 3. Pan takes the last x minus the new x, and
    // the new y minus the last y: 10 - 14 = -4 and 7 - 10 = -3.
    VmContextEvent down(10, 10, left), move(14, 7, left), up(14, 7, 0);
    f.editors().onLButtonDown(down);
    f.editors().onMouseMove(move);
    f.editors().onLButtonUp(up);
    VmContextEvent hover(30, 30, 0);  // no button: no pan
    f.editors().onMouseMove(hover);
    EXPECT_EQ(f.camera().calls, std::vector<std::wstring>{L"pan -4 -3"});

    f.camera().calls.clear();
    // The zoom editor takes over from whatever the pan command left running, so the next drag is a
    // zoom without an Escape in between.
    ASSERT_TRUE(route().executeCommand(VmCommandIds::ZoomCamera, context));
    VmContextEvent zdown(50, 60, left), zmove(80, 30, left), zup(80, 30, 0);
    f.editors().onLButtonDown(zdown);
    f.editors().onMouseMove(zmove);
    f.editors().onLButtonUp(zup);
    EXPECT_EQ(f.camera().calls, std::vector<std::wstring>{L"zoom 50 60 120"});  // about the pressed point
    // The redraws are not cleared between the two drags, so these three cover both the pan and the
    // zoom, in order.
    EXPECT_EQ(f.view.draws, (std::vector<unsigned>{1u, 2u, 1u}));

    VmContextEvent escape;
    escape.SetKeyCode(VmKeyCode::Escape);
    f.editors().onKeyDown(escape);
    EXPECT_EQ(f.editors().getEditor(), nullptr);
}

TEST(ViewCommands, ShadingGridAndBoxSetTheViewStateAndRedraw)
{
    ViewFixture f;
    VmViewContext* context = f.view.GetViewContext();
    TestState& state = stateOf(f);
    // Shade comes last because the state starts in mode 0x1: run first, it would pass even if the
    // command set nothing. After ShadeWithWireframe the mode is 0x3, so 0x1 must come from the
    // command.
    const struct {
        const wchar_t* name;
        unsigned mode;
    } modes[] = {{VmCommandIds::Wireframe, 0x2},      {VmCommandIds::HiddenLine, 0x200},
                 {VmCommandIds::ShadeWithEdge, 0x5},  {VmCommandIds::ShadeWithWireframe, 0x3},
                 {VmCommandIds::Shade, 0x1}};
    for (const auto& c : modes) {
        EXPECT_TRUE(route().executeCommand(c.name, context));
        EXPECT_EQ(state.GetRenderMode(), c.mode) << c.name;
    }

    // The grid starts hidden and the command toggles it: the first run shows it and the second
    // hides it again.
    EXPECT_TRUE(route().executeCommand(VmCommandIds::ShowGrid, context));
    EXPECT_TRUE(state.IsShowGrid());
    EXPECT_TRUE(route().executeCommand(VmCommandIds::ShowGrid, context));
    EXPECT_FALSE(state.IsShowGrid());
    EXPECT_TRUE(route().executeCommand(VmCommandIds::ShowBBox, context));
    EXPECT_TRUE(state.IsShowBBox());
    // Five modes, two grid toggles and one box make eight redraws, each with policy 1.
    EXPECT_EQ(f.view.draws, std::vector<unsigned>(8, 1u));
}

TEST(ViewCommands, MenuItemsAreCheckedForTheViewsModeAndPickLevel)
{
    ViewFixture f;
    VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
    manager.mapCommand(41001, VmCommandIds::Shade);
    manager.mapCommand(41002, VmCommandIds::Wireframe);
    manager.mapCommand(41003, VmCommandIds::PickBody);
    // Starts from values that the checks below reject, so an update that skips Enable or SetCheck
    // shows up; -1 differs from an explicit SetCheck(0).
    struct UI : VmCommandUI {
        void Enable(bool on) override { enabled = on; }
        void SetCheck(int c) override { checked = c; }
        bool enabled = false;
        int checked = -1;
    } shade, wire, body;
    VmViewContext* context = f.view.GetViewContext();
    route().onUpdateCommandUI(41001, &shade, context);
    route().onUpdateCommandUI(41002, &wire, context);
    route().onUpdateCommandUI(41003, &body, context);
    EXPECT_EQ(shade.checked, 1);
    EXPECT_EQ(wire.checked, 0);
    EXPECT_EQ(body.checked, 1);  // a view state starts at the body level
    EXPECT_TRUE(shade.enabled && wire.enabled && body.enabled);
}

TEST(ViewCommands, PickLevelsSetTheFilterAndStartThePickCommand)
{
    ViewFixture f;
    VmViewContext* context = f.view.GetViewContext();
    // Before any pick command exists the level is still set.
    EXPECT_TRUE(route().executeCommand(VmCommandIds::PickEdge, context));
    EXPECT_EQ(stateOf(f).GetSelectFilter(), VmPickLevels::Edge);
    EXPECT_EQ(f.editors().getEditor(), nullptr);

    // Registered after the check above, because the command stays in the process-wide manager once
    // it is there.
    TSingleton<VmCommandManager>::Instance().registerCommand(VmCommandIds::Pick, new PickProbe);
    EXPECT_TRUE(route().executeCommand(VmCommandIds::PickFace, context));
    EXPECT_EQ(stateOf(f).GetSelectFilter(), VmPickLevels::Face);
    EXPECT_NE(f.editors().getEditor(), nullptr);
}

TEST(ViewCommands, AreDisabledWithoutWhatTheyActOn)
{
    // A view whose display manager gives no camera controller and no state.
    class Bare : public VmDisplayManager {
    public:
        Bare() : VmDisplayManager(L"MvcTestBare") {}
        VmCameraControler* CreateCameraControler(VmView*) override { return nullptr; }
        // A real context is still supplied, so the commands are refused for the missing controller
        // or state and not for a missing context.
        VmViewContext* CreateViewContext(VmView* view) override { return new VmViewContext(view); }
        VmViewState* CreateViewState(VmView*) override { return nullptr; }
    };
    // The registry outlives a test and turns down a second manager of the same name.
    if (!VmDisplayManager::Find(L"MvcTestBare")) {
        ASSERT_TRUE(VmDisplayManager::Register(new Bare));
    }
    TestDocument document;
    TestView view(&document, L"MvcTestBare");
    ASSERT_TRUE(view.Initialize(VmHandle()));
    for (const wchar_t* name : {VmCommandIds::FitAll, VmCommandIds::PanCamera, VmCommandIds::Shade,
                                VmCommandIds::ShowGrid, VmCommandIds::PickFace})
        EXPECT_FALSE(route().executeCommand(name, view.GetViewContext())) << name;
    EXPECT_EQ(view.GetEditorMgr()->getEditor(), nullptr);
}
