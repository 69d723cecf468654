// Spline from a point file through the loaded plug-in with a scripted open dialog: what the dialog is asked,
// the spline through the file's points in file order, and each refusal told with the file's name.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/VmStringConverter.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;
using DesignCmdTest::Session;

namespace {

// Each test scripts the answer to the open dialog, runs the SplineFromFile command in the
// fixture's session, and then reads back the dialog requests, the entities and the messages. The
// answer has to be set before the run, since the command asks for its file while it runs. Point
// files are real files in a temporary folder named after the process id, so test processes running
// side by side do not share one. The folder is made before each test and removed after it.
class SplineFromFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.Ready()) << "no plug-ins or no off-screen OpenGL";
        folder = std::filesystem::temp_directory_path() / ("vel-splinecmd-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::wstring write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder / std::filesystem::u8path(name);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a command can read it.
        std::ofstream(path, std::ios::binary) << text;
        return utf82vmtring(path.u8string());
    }

    Session session;
    std::filesystem::path folder;
};

}  // namespace

TEST_F(SplineFromFileTest, AddsTheSplineThroughThePointsInFileOrder)
{
    // The byte order mark is a literal of its own because a hex escape takes every hex digit that
    // follows: joined up, \xBF3 would swallow the count.
    session.AnswerFileDialog(write("曲线 three.spline", "\xEF\xBB\xBF" "3\r\n0 0 0\r\n10 10 0\r\n20 0 5\r\n9 9 9\r\n"));
    EXPECT_TRUE(session.Run(L"SplineFromFile"));
    EXPECT_FALSE(session.EditorRunning()) << "an action command, no editor";

    ASSERT_EQ(session.FileRequests().size(), 1u);
    const VmFileDialogRequest& request = session.FileRequests()[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.defaultExtension, L"spline");
    EXPECT_EQ(request.initialName, L"*.spline");
    EXPECT_EQ(request.filter, L"Spline File(*.spline)|*.spline||");

    const auto entities = session.Entities();
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0].builder, L"VrSplineEntityBuilder");
    EXPECT_EQ(entities[0].figures.edges, 1);
    // One edge from the first point to the last: the file's order, and the fourth triple ignored.
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(TopExp_Explorer(entities[0].shape, TopAbs_EDGE).Current()), first, last);
    EXPECT_LT(BRep_Tool::Pnt(first).Distance(gp_Pnt(0, 0, 0)), 1e-9);
    EXPECT_LT(BRep_Tool::Pnt(last).Distance(gp_Pnt(20, 0, 5)), 1e-9);
    // The chords measure about 14.14 and 15, so a curve through the middle point is at least 29.14
    // long and passes the bound of 28.28. A straight edge between the ends, about 20.6, would
    // fail.
    EXPECT_GT(entities[0].figures.length, gp_Pnt(0, 0, 0).Distance(gp_Pnt(10, 10, 0)) * 2);
    EXPECT_EQ(session.Messages(), std::vector<std::wstring>{});
}

TEST_F(SplineFromFileTest, CancelAddsNothingAndSaysNothing)
{
    session.CancelFileDialog();
    EXPECT_FALSE(session.Run(L"SplineFromFile"));
    EXPECT_EQ(session.FileRequests().size(), 1u);
    EXPECT_EQ(session.EntityCount(), 0);
    EXPECT_EQ(session.Messages(), std::vector<std::wstring>{});
}

// Each refusal adds nothing and names the file and the reason.
TEST_F(SplineFromFileTest, RefusalsNameTheFileAndTheReason)
{
    // A plain blocking open for reading waits on a FIFO until a writer appears, and none does
    // here, so a command that opened it that way would hang.
    ASSERT_EQ(::mkfifo((folder / "fifo.spline").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.spline");
    const std::wstring base = utf82vmtring(folder.u8string()) + L"/";
    struct Case {
        std::wstring path;
        std::wstring reason;
    };
    // All the files are written while this table is built, before the first run. The huge case is
    // exactly 20 bytes: ten digits, then five spaces and five digits.
    const Case cases[] = {
        {write("short.spline", "4\n0.5 0.5 0.5\n1.5 1.5 1.5\n2.5 2.5 2.5\n"),
         L"it announces 4 points but holds 3 whole points"},
        {write("count.spline", "-1\n0 0 0\n"), L"the point count \"-1\" is not a whole number above 0"},
        {write("huge.spline", "2000000000 1 2 3 4 5"), L"it announces 2000000000 points, more than its 20 bytes can hold"},
        {write("repeat.spline", "2 1 1 1 1 1 1"), L"point 2 repeats point 1"},
        {base + L"fifo.spline", L"it is not a regular file"},
        {base + L"folder.spline", L"it is a folder"},
        {base + L"missing.spline", L"it cannot be opened (No such file or directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vmstring2utf8(c.path));
        session.AnswerFileDialog(c.path);
        EXPECT_FALSE(session.Run(L"SplineFromFile"));
        EXPECT_EQ(session.EntityCount(), 0);
        // One session serves all the cases, so the messages are taken out here; the next case then
        // has to match its own single message alone.
        EXPECT_EQ(session.TakeMessages(),
                  std::vector<std::wstring>{L"The spline file \"" + c.path + L"\" was not used: " + c.reason + L"."});
    }
}
