// Command manager and route: what a registry takes and refuses, id mappings, how the route runs
// action, editor and system commands and sets menu items.
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmCommandUI.h"
#include "mvc/tests/support/MvcTestViews.h"

#include <gtest/gtest.h>

#include <memory>

using namespace MvcTest;

namespace {

// Exercises the command manager and the route with small commands that record what was done to
// them. The manager tests build a local manager, so they can also watch it delete its commands.
// The route tests use the process-wide singletons, where registrations outlast the test; each
// therefore takes names and ids of its own, and the probe pointers stay usable after registration
// because the manager keeps the objects.
class ProbeCommand : public VmViewCommand {
public:
    explicit ProbeCommand(int* deleted = nullptr) : m_deleted(deleted) {}
    ~ProbeCommand() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    bool execute() override
    {
        seen = getViewContext();
        ++runs;
        return true;
    }
    bool isEnabled() override { return enabled && VmViewCommand::isEnabled(); }
    bool isChecked() override { return checked; }

    bool enabled = true;
    bool checked = false;
    int runs = 0;
    VmViewContext* seen = nullptr;

private:
    int* m_deleted;
};

// Derives from VmCommand directly, so it has no view context to depend on.
class SystemCommand : public VmCommand {
public:
    // The comma operator counts the run and then answers true, whatever the count.
    bool execute() override { return ++runs, true; }
    int runs = 0;
};

class EditorCommand : public VmViewCommand {
public:
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override { return new VmEditor; }
};

// The starting values differ from what an enabled, checked command sets, so a call that never came
// shows up as false or -1.
struct RecordingUI : VmCommandUI {
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int check) override { checked = check; }
    bool enabled = false;
    int checked = -1;
};

VmCommandRoute& route() { return TSingleton<VmCommandRoute>::Instance(); }
VmCommandManager& commands() { return TSingleton<VmCommandManager>::Instance(); }

}  // namespace

TEST(CommandManager, RefusesTakenEmptyAndNullRegistrationsAndKeepsTheFirst)
{
    // Declared outside the inner block because the destructors that count into it run when that
    // block ends.
    int deleted = 0;
    {
        VmCommandManager manager;
        auto* first = new ProbeCommand(&deleted);
        auto refused = std::make_unique<ProbeCommand>(&deleted);
        EXPECT_TRUE(manager.registerCommand(L"Line", first));
        EXPECT_FALSE(manager.registerCommand(L"Line", refused.get()));
        EXPECT_EQ(manager.findCommand(L"Line"), first);
        // An empty name and a null command are refused even though nothing else holds those
        // places.
        EXPECT_FALSE(manager.registerCommand(L"", refused.get()));
        EXPECT_FALSE(manager.registerCommand(L"Circle", nullptr));
        // System commands are a table of their own.
        auto* system = new ProbeCommand(&deleted);
        // The name is already taken among the ordinary commands, yet this succeeds.
        EXPECT_TRUE(manager.registerSysCommand(L"Line", system));
        EXPECT_EQ(manager.findSysCommand(L"Line"), system);
        EXPECT_FALSE(manager.registerSysCommand(L"Line", refused.get()));
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 3);  // the manager deleted the two it took; the refused one was the caller's
}

TEST(CommandManager, TheFirstMappingOfAnIdStaysAndNamesMayComeLater)
{
    VmCommandManager manager;
    EXPECT_TRUE(manager.mapCommand(32795, L"Move"));
    // Several ids may lead to one name; only a second mapping of the same id is refused, and the
    // next check shows the first name surviving it.
    EXPECT_TRUE(manager.mapCommand(32802, L"Move"));
    EXPECT_FALSE(manager.mapCommand(32795, L"Copy"));
    EXPECT_FALSE(manager.mapCommand(1, L""));
    EXPECT_EQ(manager.findCommandName(32795), L"Move");
    EXPECT_EQ(manager.findCommand(32795), nullptr);  // mapped before the plug-in registers it

    auto* move = new ProbeCommand;
    ASSERT_TRUE(manager.registerCommand(L"Move", move));
    // The id is resolved through its name at lookup time, so both earlier mappings find the
    // command without being made again.
    EXPECT_EQ(manager.findCommand(32795), move);
    EXPECT_EQ(manager.findCommand(32802), move);
    EXPECT_EQ(manager.findSysCommand(32795), nullptr);
    EXPECT_TRUE(manager.mapSysCommand(32795, L"Other"));  // the system table maps apart
    EXPECT_EQ(manager.findSysCommandName(32795), L"Other");
}

TEST(CommandRoute, RunsAViewCommandInItsContextOnlyWhenItMay)
{
    ViewFixture f;
    auto* probe = new ProbeCommand;
    // The name must be new to the shared manager, since the first registration of a name wins.
    ASSERT_TRUE(commands().registerCommand(L"RouteProbe", probe));
    commands().mapCommand(40001, L"RouteProbe");
    VmViewContext* context = f.view.GetViewContext();

    EXPECT_TRUE(route().onCommand(40001, context));
    EXPECT_EQ(probe->seen, context);
    EXPECT_EQ(probe->getViewContext(), nullptr);  // only during the call
    EXPECT_TRUE(route().executeCommand(L"RouteProbe", context));
    // One run came by id and one by name; the same count further down proves that the refused
    // calls never reached execute.
    EXPECT_EQ(probe->runs, 2);

    // Without a context the view command counts as disabled, so the route does not run it.
    EXPECT_FALSE(route().executeCommand(L"RouteProbe", nullptr));
    probe->enabled = false;
    EXPECT_FALSE(route().onCommand(40001, context));
    EXPECT_EQ(probe->runs, 2);
    EXPECT_FALSE(route().executeCommand(L"NoSuchCommand", context));
    EXPECT_FALSE(route().onCommand(40999, context));
    // Finding a command does not depend on its state: the probe is still disabled at this point.
    EXPECT_TRUE(route().findCommand(40001));
    EXPECT_FALSE(route().findCommand(40999));
}

TEST(CommandRoute, SetsMenuItemsFromTheCommandsState)
{
    ViewFixture f;
    auto* probe = new ProbeCommand;
    ASSERT_TRUE(commands().registerCommand(L"RouteUIProbe", probe));
    commands().mapCommand(40002, L"RouteUIProbe");
    probe->checked = true;

    RecordingUI ui;
    EXPECT_TRUE(route().onUpdateCommandUI(40002, &ui, f.view.GetViewContext()));
    EXPECT_TRUE(ui.enabled);
    EXPECT_EQ(ui.checked, 1);
    RecordingUI without;
    // True means that the command was found and the item was set, not that the command is enabled.
    EXPECT_TRUE(route().onUpdateCommandUI(40002, &without, nullptr));
    EXPECT_FALSE(without.enabled);  // a view command is disabled without a view
    // A null item and an unmapped id are the two cases answered with false.
    EXPECT_FALSE(route().onUpdateCommandUI(40002, nullptr, f.view.GetViewContext()));
    EXPECT_FALSE(route().onUpdateCommandUI(40998, &ui, f.view.GetViewContext()));
}

TEST(CommandRoute, AnEditorCommandStartsItsEditorInTheContextsView)
{
    ViewFixture f;
    ASSERT_TRUE(commands().registerCommand(L"RouteEditorProbe", new EditorCommand));
    EXPECT_TRUE(route().executeCommand(L"RouteEditorProbe", f.view.GetViewContext()));
    // Has to stop the test on failure, as the next line dereferences the editor. An editor still
    // running here also means that the plain VmEditor's onStart answered neither 0 nor 5.
    ASSERT_NE(f.editors().getEditor(), nullptr);
    EXPECT_EQ(f.editors().getEditor()->getViewContext(), f.view.GetViewContext());
}

TEST(CommandRoute, SystemCommandsRunWithoutAView)
{
    auto* system = new SystemCommand;
    ASSERT_TRUE(commands().registerSysCommand(L"RouteSysProbe", system));
    commands().mapSysCommand(40003, L"RouteSysProbe");
    EXPECT_TRUE(route().findSysCommand(40003));
    // The same id stays unknown among the ordinary commands, because system mappings live in a
    // separate table.
    EXPECT_FALSE(route().findCommand(40003));
    EXPECT_TRUE(route().onSysCommand(40003));
    EXPECT_EQ(system->runs, 1);
    RecordingUI ui;
    EXPECT_TRUE(route().onUpdateSysCommand(40003, &ui));
    // No context is passed at all, and the command is enabled nonetheless.
    EXPECT_TRUE(ui.enabled);
    EXPECT_FALSE(route().onSysCommand(40997));
}
