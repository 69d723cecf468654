// The plug-in's registration through the real loaded library: every command under its name, table
// and ids, and what a second load does.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "designdata/VmDesginPluginLoader.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmViewContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Ostrel;

namespace {

// One manager serves the whole process, and the loaded plug-in registers into it. Whatever a test
// maps or registers here is therefore visible to tests that run later in the same process.
VmCommandManager& Manager()
{
    return TSingleton<VmCommandManager>::Instance();
}

// The plug-ins load once per process, so later tests reuse the first load. A failed assertion in
// SetUp keeps the test body from running, so the tests may rely on the commands being registered.
class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(DesignCmdTest::LoadPlugins()) << "the plug-ins did not load"; }
};

// Editor and Action commands are both looked up in the view command table and differ in whether
// they return an editor. System commands sit in a table of their own and need no view context.
enum class Kind { Editor, Action, System };

// What a command needs selected before it is enabled.
enum class Needs { Nothing, Selection };

// One command may have several ids, as Move has, or none, as DebugMode has. An Editor row that
// needs no selection must have at least one, because the test runs its first id.
struct Row {
    const wchar_t* name;
    Kind kind;
    std::vector<int32_t> ids;
    Needs needs = Needs::Nothing;
};

// The plug-in's rows in table order.
const Row kRows[] = {
    {VmCommandIds::PickByRect, Kind::Editor, {33985}},
    {VmCommandIds::Copy, Kind::Editor, {57634}, Needs::Selection},
    {VmCommandIds::Arc3Pts, Kind::Editor, {32834}},
    {VmCommandIds::Arch, Kind::Editor, {32842}},
    {VmCommandIds::ArchFilled, Kind::Editor, {32844}},
    {VmCommandIds::Arc, Kind::Editor, {32837}},
    {VmCommandIds::Fan, Kind::Editor, {32839}},
    {VmCommandIds::FanFilled, Kind::Editor, {32840}},
    {VmCommandIds::Circle, Kind::Editor, {32828}},
    {VmCommandIds::CircleFilled, Kind::Editor, {32824}},
    {VmCommandIds::Ellipse, Kind::Editor, {32845}},
    {VmCommandIds::EllipseFilled, Kind::Editor, {32857}},
    {VmCommandIds::Line, Kind::Editor, {32829}},
    {VmCommandIds::Polygon, Kind::Editor, {32838}},
    {VmCommandIds::PolygonFilled, Kind::Editor, {32825}},
    {VmCommandIds::Spline, Kind::Editor, {32816}},
    {VmCommandIds::SplineFromFile, Kind::Action, {33986}},
    {VmCommandIds::Rectangle, Kind::Editor, {32835}},
    {VmCommandIds::RectangleFilled, Kind::Editor, {32823}},
    {VmCommandIds::Extrude, Kind::Editor, {32832}, Needs::Selection},
    {VmCommandIds::Mirror, Kind::Editor, {32786}, Needs::Selection},
    {VmCommandIds::Move, Kind::Editor, {32795, 32802}},
    {VmCommandIds::Revol, Kind::Editor, {32833}, Needs::Selection},
    {VmCommandIds::Box, Kind::Editor, {33984}},
    {VmCommandIds::Cone, Kind::Editor, {33983}},
    {VmCommandIds::Cylinder, Kind::Editor, {33980}},
    {VmCommandIds::Sphere, Kind::Editor, {33981}},
    {VmCommandIds::FitRectangle, Kind::Editor, {32864}},
    {VmCommandIds::RotateCamera, Kind::Editor, {32780}},
    {VmCommandIds::BooleanFuse, Kind::Action, {32798}, Needs::Selection},
    {VmCommandIds::BooleanCommon, Kind::Action, {32799}, Needs::Selection},
    {VmCommandIds::BooleanCut, Kind::Action, {32800}, Needs::Selection},
    {VmCommandIds::Chamfer, Kind::Action, {33982}, Needs::Selection},
    {VmCommandIds::DebugMode, Kind::System, {}},
    {VmCommandIds::Fillet, Kind::Action, {32801}, Needs::Selection},
    {VmCommandIds::Loft, Kind::Action, {32858}, Needs::Selection},
    {VmCommandIds::Sweep, Kind::Action, {32860}, Needs::Selection},
    {VmCommandIds::WorkplaneXY, Kind::Action, {33974}},
    {VmCommandIds::WorkplaneXZ, Kind::Action, {33975}},
    {VmCommandIds::WorkplaneYZ, Kind::Action, {33976}},
};

// Narrows the name character by character for trace output, which suits plain ASCII names.
std::string Name(const wchar_t* name)
{
    return std::string(name, name + wcslen(name));
}

}  // namespace

// Checks each row both ways: by name in the table it belongs to, and by each of its ids, which
// must lead to the same command object.
TEST_F(RegistrationTest, EveryRowUnderItsNameKindAndIds)
{
    // Nothing is selected in this new session, so commands that need a selection must report
    // themselves disabled throughout the loop.
    DesignCmdTest::Session session;
    ASSERT_TRUE(session.Ready());
    for (const Row& row : kRows) {
        SCOPED_TRACE(Name(row.name));
        VmCommand* command =
            row.kind == Kind::System ? Manager().findSysCommand(row.name) : Manager().findCommand(row.name);
        ASSERT_NE(command, nullptr);
        // The lookup is turned round here: a system command must be absent from the view table,
        // and a view command from the system table.
        EXPECT_EQ(row.kind == Kind::System ? Manager().findCommand(row.name) : Manager().findSysCommand(row.name),
                  nullptr)
            << "in one table only";
        for (const int32_t id : row.ids) {
            EXPECT_EQ(Manager().findCommand(id), command) << id;
            // With nothing selected, the expected state is simply whether the row needs nothing:
            // Box is enabled, Extrude is not.
            EXPECT_EQ(session.IsEnabled(id), row.needs == Needs::Nothing) << id;
        }
        EXPECT_EQ(command->isReturnEditor(), row.kind == Kind::Editor);
        EXPECT_EQ(command->needViewContext(), row.kind != Kind::System);
        // Rows that need a selection are left out because they are disabled here and would start
        // no editor.
        if (row.kind == Kind::Editor && row.needs == Needs::Nothing) {
            // Through the route, as a menu id runs it: the command's editor becomes the view's.
            ASSERT_TRUE(session.RunId(row.ids.front()));
            EXPECT_NE(session.Editor(), nullptr);
            // Ends this editor before the next row, so that a leftover one cannot satisfy that
            // row's check.
            session.Abort();
        }
    }
}

// Without a 3D view a modelling command is disabled, and its editor does not start.
TEST_F(RegistrationTest, CommandsNeedA3DContext)
{
    // A plain view context, not the 3D kind. It shows that having some context is not enough to
    // enable these commands.
    VmViewContext plain(nullptr);
    for (const Row& row : kRows) {
        // The system command needs no view context, so the rule does not apply to it.
        if (row.kind == Kind::System)
            continue;
        SCOPED_TRACE(Name(row.name));
        for (const int32_t id : row.ids) {
            EXPECT_FALSE(DesignCmdTest::IsEnabledIn(id, nullptr)) << id;
            EXPECT_FALSE(DesignCmdTest::IsEnabledIn(id, &plain)) << id;
            // Besides showing as disabled, the command must be refused when its id is sent through
            // the route anyway.
            EXPECT_FALSE(TSingleton<VmCommandRoute>::Instance().onCommand(id, &plain)) << id;
        }
        if (row.kind == Kind::Editor) {
            // A new manager for each row, so the check for no running editor is not affected by
            // earlier rows. The editor is loaded directly from its command, without the route, so
            // the refusal has to come when the editor starts.
            VmEditorMgr editors;
            editors.setViewContext(&plain);
            EXPECT_FALSE(editors.startEditor(Manager().findCommand(row.name)->loadEditor()));
            EXPECT_EQ(editors.getEditor(), nullptr);
        }
    }
}

TEST_F(RegistrationTest, DebugModeIsAnUnmappedSystemCommandThatRuns)
{
    // Found by name alone, since no id leads to it yet.
    VmCommand* command = Manager().findSysCommand(VmCommandIds::DebugMode);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(Manager().findCommand(VmCommandIds::DebugMode), nullptr) << "not a view command";
    // The shell maps 32827; the plug-in maps no id to it in either table.
    EXPECT_EQ(Manager().findSysCommand(32827), nullptr);
    EXPECT_EQ(Manager().findCommand(32827), nullptr);
    EXPECT_FALSE(command->needViewContext());
    EXPECT_TRUE(command->isEnabled());
    EXPECT_TRUE(command->execute());

    // Does the mapping the shell would do, then runs the command by id. The mapping goes into the
    // shared manager, so the checks that 32827 is unmapped have to come before it.
    Manager().mapSysCommand(32827, VmCommandIds::DebugMode);
    EXPECT_TRUE(TSingleton<VmCommandRoute>::Instance().onSysCommand(32827));
}

TEST_F(RegistrationTest, TheShippedConfigurationNamesThePlugin)
{
    // A separate object that reads the configuration file itself. The shared one holds the test
    // configuration the plug-ins were loaded from, which would say nothing about the shipped file.
    VmConfigOption shipped;
    ASSERT_TRUE(shipped.loadConfigFile());
    EXPECT_EQ(shipped.getOptions(L"BusinessPlugins")[L"DesignCmd"], L"libVelDesignCmd.so");
}

// The library is loaded once: a second configuration key for the same file registers nothing new.
TEST_F(RegistrationTest, ASecondKeyForTheSameFileChangesNothing)
{
    // Holds the command pointers from before the second load, at the same indexes as the rows.
    std::vector<VmCommand*> before;
    for (const Row& row : kRows)
        before.push_back(row.kind == Kind::System ? Manager().findSysCommand(row.name) : Manager().findCommand(row.name));
    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    // The leading ./ makes the text differ from the shipped entry although the file is the same,
    // and the key sits in another plug-in group too.
    config.getOptions(L"DataExchangePlugins")[L"DesignCmdAgain"] = L"./libVelDesignCmd.so";
    VmDesginPluginLoader().doTask(nullptr);
    // The configuration is shared by the process, so the extra key is taken out again before other
    // tests can see it.
    config.getOptions(L"DataExchangePlugins").erase(L"DesignCmdAgain");
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        // Compares addresses, not just presence: a command replaced by a new one of the same name
        // would fail here.
        EXPECT_EQ(row.kind == Kind::System ? Manager().findSysCommand(row.name) : Manager().findCommand(row.name),
                  before[i])
            << Name(row.name);
        // The ids are checked as well, because a mapping could change while the names stay as they
        // were.
        for (const int32_t id : row.ids)
            EXPECT_EQ(Manager().findCommand(id), before[i]) << id;
    }
}
