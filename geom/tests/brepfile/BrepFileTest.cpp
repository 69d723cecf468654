// B-rep files: round trips, empty and missing input, truncated, corrupt and crafted files, UTF-8 paths,
// and the progress the kernel reports through the indicator adapter.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>
#include <gp_Hypr.hxx>
#include <gp_Parab.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Message_ProgressScope.hxx>
#include <gp_Ax2.hxx>

#include "core/base/VmStringConverter.h"
#include "core/dll/VmProgressIndicator.h"
#include "geom/VBrepSectionCheck.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoShapeFactory.h"
#include "geom/VTopoShapeIndicator.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoTreeSize.h"
#include "geom/VTopoVisitor.h"

using namespace Ostrel;
namespace fs = std::filesystem;

namespace {

// Exercises saving and reading B-rep files through VBrepTools, together with the count check, the
// tree measure and the progress adapter behind them. Shapes built by the kernel are wrapped in
// nodes, saved into the fixture's folder, read back and compared by type, children or bytes;
// hand-written texts go the same way to show what is refused. A node that is read belongs to the
// caller, so the tests hold it in a unique_ptr and build it before visiting its children. The two
// helper classes only record the calls they get, for the tests to compare afterwards.
class RecordingIndicator : public VmProgressIndicator {
public:
    std::vector<int> positions;
    std::vector<std::wstring> texts;
    void SetPos(int pos) override { positions.push_back(pos); }
    void SetText(const std::wstring& text) override { texts.push_back(text); }
};

// Records one entry for each callback, in visiting order, so a test can compare a node's whole
// content with a list of kinds.
class KindVisitor : public VTopoVisitor {
public:
    std::vector<TopoShapeType> kinds;
    bool OnVisit(VTopoVertex*) override { return Add(TOPO_VERTEX); }
    bool OnVisit(VTopoEdge*) override { return Add(TOPO_EDGE); }
    bool OnVisit(VTopoWire*) override { return Add(TOPO_WIRE); }
    bool OnVisit(VTopoFace*) override { return Add(TOPO_FACE); }
    bool OnVisit(VTopoShell*) override { return Add(TOPO_SHELL); }
    bool OnVisit(VTopoSolid*) override { return Add(TOPO_SOLID); }
    bool OnVisit(VTopoCompSolid*) override { return Add(TOPO_COMPSOLID); }
    bool OnVisit(VTopoCompound*) override { return Add(TOPO_COMPOUND); }

private:
    bool Add(TopoShapeType kind)
    {
        kinds.push_back(kind);
        return true;
    }
};

// Callers run Build(SHAPE_BUILD_FULL) on the node first. A compound of two boxes gives
// {TOPO_SOLID, TOPO_SOLID} and a single box gives {TOPO_SHELL}.
std::vector<TopoShapeType> ChildKinds(VTopoShape* node)
{
    KindVisitor visitor;
    node->Visit(&visitor);
    return visitor.kinds;
}

// The node is a VTopoSolid whatever the shape is; tests that compare the node's type for a boolean
// result use MakeTopoShapeNode instead.
std::unique_ptr<VTopoSolid> SolidNode(const TopoDS_Shape& shape)
{
    auto node = std::make_unique<VTopoSolid>();
    node->SetShape(shape);
    return node;
}

// Spans x to x + 100, so Box() and Box(200) lie 100 apart and stay two separate solids.
TopoDS_Shape Box(double x = 0)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 100, 60, 40).Shape();
}

// A box with a hole: enough records in every section to cut the file at many places.
TopoDS_Shape DrilledBox()
{
    // The cylinder runs from z = -10 to 70 while the box ends at 0 and 40, so it passes clean
    // through and no cap of the tool lies in a face of the box.
    const TopoDS_Shape tool =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 30, -10), gp::DZ()), 10, 80).Shape();
    return BRepAlgoAPI_Cut(Box(), tool).Shape();
}

// Binary mode keeps line ends as they are on disk, which the byte comparisons need. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test an empty folder at the start and removes it at the end, so files of one test
// cannot satisfy the checks of the next.
class BrepFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("velbrep-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::wstring PathOf(const std::string& name) const { return astring2wstring((m_dir / name).string()); }

    std::wstring WriteText(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is returned. Writing to the same name again replaces the old
        // content, which the loops over bad files rely on.
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return PathOf(name);
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(BrepFile, ListOfTwoSolidsComesBackAsOneCompound)
{
    auto first = SolidNode(Box());
    auto second = SolidNode(Box(200));
    VTopoSolid empty;
    const std::wstring path = PathOf("two.brep");
    // The null pointer and the node without a shape are left out rather than failing the save: two
    // of the four entries reach the file.
    ASSERT_TRUE(VBrepTools::SaveBrepFile({first.get(), nullptr, &empty, second.get()}, path, nullptr));

    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_COMPOUND);
    ASSERT_TRUE(read->Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(ChildKinds(read.get()), (std::vector<TopoShapeType>{TOPO_SOLID, TOPO_SOLID}));
    // The save must leave no temporary file beside its result.
    EXPECT_FALSE(fs::exists(m_dir / "two.brep.tmp"));
}

TEST_F(BrepFile, EmptyListWritesAnEmptyCompound)
{
    const std::wstring path = PathOf("empty.brep");
    // The list type is spelled out because bare braces could also turn into a null VTopoShape
    // pointer and pick the single-shape overload, which refuses null. An empty list, by contrast,
    // is a valid save.
    ASSERT_TRUE(VBrepTools::SaveBrepFile(std::list<VTopoShape*>(), path, nullptr));
    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_COMPOUND);
    EXPECT_TRUE(read->Build(SHAPE_BUILD_FULL));
    EXPECT_TRUE(ChildKinds(read.get()).empty());
}

TEST_F(BrepFile, SingleShapeRoundTripWithoutDisplayMesh)
{
    TopoDS_Shape box = Box();
    // Meshing stores a triangulation on the faces of the box itself, so there is something that
    // the save has to leave out.
    BRepMesh_IncrementalMesh mesh(box, 1.0);
    auto node = SolidNode(box);
    const std::wstring path = PathOf("box.brep");
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    // The section header carries the number of triangulations; zero shows that the mesh was
    // dropped and not merely left unread later.
    EXPECT_NE(ReadText(m_dir / "box.brep").find("\nTriangulations 0\n"), std::string::npos);

    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_SOLID);
    // A node fresh from a file counts as modified, even though nothing has been changed since the
    // read.
    EXPECT_TRUE(read->IsModified());
    ASSERT_TRUE(read->Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(ChildKinds(read.get()), std::vector<TopoShapeType>{TOPO_SHELL});
}

TEST_F(BrepFile, NothingToWriteFailsAndCreatesNoFile)
{
    VTopoSolid empty;
    EXPECT_FALSE(VBrepTools::SaveBrepFile(static_cast<VTopoShape*>(nullptr), PathOf("a.brep"), nullptr));
    // A node without a shape is refused when saved alone, although the same node is skipped as a
    // member of a list.
    EXPECT_FALSE(VBrepTools::SaveBrepFile(&empty, PathOf("a.brep"), nullptr));
    EXPECT_FALSE(fs::exists(m_dir / "a.brep"));

    auto node = SolidNode(Box());
    // The save does not create missing folders; it reports failure instead.
    const std::wstring missingFolder = PathOf("no/such/folder/a.brep");
    EXPECT_FALSE(VBrepTools::SaveBrepFile(node.get(), missingFolder, nullptr));
}

// Saving replaces the file as a whole or not at all, and touches nothing else: the table of what a
// user's folder holds before and after.
TEST_F(BrepFile, SavingKeepsTheUsersFiles)
{
    auto node = SolidNode(Box());
    const std::string old = "old content";
    // One row of the table: prepare fills the folder before the save and may be null, check looks
    // at it afterwards, and names must be in sorted order because the folder's listing is sorted
    // before the comparison.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        bool saved;
        std::function<void(const fs::path&)> check;
        // The folder's names afterwards: no temporary is ever left.
        std::vector<std::string> names;
        bool fullDisk = false;
    };
    // The mode is set explicitly after the file is created, so the process umask has no influence
    // on what the save finds.
    auto write = [&](const fs::path& file, fs::perms mode) {
        std::ofstream(file, std::ios::binary) << old;
        fs::permissions(file, mode);
    };
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the header line.
    auto isBrep = [](const fs::path& file) { return ReadText(file).rfind("DBRep_DrawableShape\n", 0) == 0; };
    const Case cases[] = {
        {"a new file has 0666 less the umask", nullptr, true,
         [&](const fs::path& d) { EXPECT_EQ(fs::status(d / "a.brep").permissions(), fs::perms(0640)); },
         {"a.brep"}},
        {"the mode is kept", [&](const fs::path& d) { write(d / "a.brep", fs::perms(0604)); }, true,
         [&](const fs::path& d) {
             EXPECT_EQ(fs::status(d / "a.brep").permissions(), fs::perms(0604));
             EXPECT_TRUE(isBrep(d / "a.brep"));
         },
         {"a.brep"}},
        {"a link stays a link",
         [&](const fs::path& d) {
             fs::create_directory(d / "real");
             write(d / "real" / "target.brep", fs::perms(0644));
             // The link's target is relative and resolves from the folder holding the link, so it
             // points at real/target.brep inside this case's folder.
             fs::create_symlink("real/target.brep", d / "a.brep");
         },
         true,
         [&](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "a.brep"));
             EXPECT_TRUE(isBrep(d / "real" / "target.brep"));
             // The names column covers only the top folder. This looks where the link leads, since
             // a temporary could also be left beside the real file.
             EXPECT_EQ(std::distance(fs::directory_iterator(d / "real"), fs::directory_iterator()), 1);
         },
         {"a.brep", "real"}},
        {"a file named <name>.tmp beside it is not touched",
         [&](const fs::path& d) { write(d / "a.brep.tmp", fs::perms(0644)); }, true,
         [&](const fs::path& d) {
             EXPECT_EQ(ReadText(d / "a.brep.tmp"), old);
             EXPECT_TRUE(isBrep(d / "a.brep"));
         },
         {"a.brep", "a.brep.tmp"}},
        {"a read-only target is refused, also for root", [&](const fs::path& d) { write(d / "a.brep", fs::perms(0444)); },
         false, [&](const fs::path& d) { EXPECT_EQ(ReadText(d / "a.brep"), old); }, {"a.brep"}},
        {"a full disk keeps the old file", [&](const fs::path& d) { write(d / "a.brep", fs::perms(0644)); }, false,
         [&](const fs::path& d) { EXPECT_EQ(ReadText(d / "a.brep"), old); }, {"a.brep"}, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own numbered subfolder, so the listing at the end shows only what
        // that case and its save put there.
        const fs::path dir = m_dir / std::to_string(index++);
        fs::create_directory(dir);
        if (c.prepare)
            c.prepare(dir);
        const std::wstring path = astring2wstring((dir / "a.brep").string());
        // With this mask a new file gets 0666 without 027, that is 0640, the mode the first case
        // expects. It is set after prepare and restored after the save, since the mask belongs to
        // the whole process.
        const mode_t mask = ::umask(027);
        bool saved = false;
        if (c.fullDisk) {
            // A write beyond the size limit fails as on a full disk (the signal would end the child).
            const pid_t child = fork();
            // The size limit goes into a child process because a lowered hard limit cannot be
            // raised again without privileges, and it would hold for every later test.
            if (child == 0) {
                signal(SIGXFSZ, SIG_IGN);
                // 1024 bytes are less than the box needs, so the write fails partway, after some
                // data has already gone out.
                const rlimit limit{1024, 1024};
                setrlimit(RLIMIT_FSIZE, &limit);
                // The result travels in the exit status, 1 for saved and 0 for refused. _exit ends
                // the child at once, so it neither runs on into the remaining cases nor flushes
                // output buffers copied from the parent.
                _exit(VBrepTools::SaveBrepFile(node.get(), path, nullptr) ? 1 : 0);
            }
            // Starting from -1 makes a failed waitpid visible too: such a status does not count as
            // a normal exit, just like a child ended by a signal.
            int status = -1;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            saved = WEXITSTATUS(status) == 1;
        } else {
            saved = VBrepTools::SaveBrepFile(node.get(), path, nullptr);
        }
        ::umask(mask);
        EXPECT_EQ(saved, c.saved);
        c.check(dir);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
    }
}

// The stream the writer fills holds what the kernel's own file writer writes.
TEST_F(BrepFile, SavedFileIsTheKernelsFileForm)
{
    const TopoDS_Shape shape = DrilledBox();
    auto node = SolidNode(shape);
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), PathOf("ours.brep"), nullptr));
    // Both flags are false, for triangles and for normals, to match a save that leaves display
    // meshes out.
    ASSERT_TRUE(BRepTools::Write(shape, (m_dir / "kernel.brep").c_str(), Standard_False, Standard_False,
                                 TopTools_FormatVersion_CURRENT));
    // Compared byte for byte. Both writes are asserted first, because two unreadable files would
    // both read as empty and compare equal.
    EXPECT_EQ(ReadText(m_dir / "ours.brep"), ReadText(m_dir / "kernel.brep"));
}

TEST_F(BrepFile, Utf8PathsReachTheFileSystem)
{
    auto node = SolidNode(Box());
    // The name mixes Chinese characters, an umlaut and a character beyond 16 bits, so each length
    // of UTF-8 sequence from one to four bytes occurs in it.
    const std::wstring path = PathOf("模型 ü \U0001F600.brep");
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    // The file is looked up by its UTF-8 name without the string converter, so an error made alike
    // in both directions of the conversion would still show.
    EXPECT_TRUE(fs::exists(m_dir / u8"模型 ü \U0001F600.brep"));
    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_SOLID);
}

TEST_F(BrepFile, MissingFileGivesNullAfterTheFirstReport)
{
    RecordingIndicator indicator;
    EXPECT_EQ(VBrepTools::ReadBrepFile(PathOf("missing.brep"), &indicator), nullptr);
    // The start is reported before the file is opened, so a failed read leaves exactly one report,
    // at 10, and never reaches 100.
    EXPECT_EQ(indicator.positions, std::vector<int>{10});
    EXPECT_EQ(indicator.texts, std::vector<std::wstring>{L"读取模型"});
}

TEST_F(BrepFile, BadFilesGiveNull)
{
    std::unique_ptr<VTopoShape> node = MakeTopoShapeNode(DrilledBox());
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), PathOf("good.brep"), nullptr));
    const std::string good = ReadText(m_dir / "good.brep");
    // Guards the truncation loop below: a short file would give it few places to cut.
    ASSERT_GT(good.size(), 3000u);
    const std::string header = "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\n";
    const std::string v3 = "DBRep_DrawableShape\n\nCASCADE Topology V3, (c) Open Cascade\n";

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"not a B-rep file", "solid cube\n  facet normal 0 0 1\nendsolid\n"},
        {"null shape", v3 + "Locations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\nPolygonOnTriangulations 0\n"
                            "Surfaces 0\nTriangulations 0\n\nTShapes 0\n\n*\n"},
        // Without the count check the kernel reads this 80-byte file for minutes.
        {"crafted curve count", header + "Curves 999999999\n"},
        {"crafted shape count", v3 + "Locations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\nPolygonOnTriangulations 0\n"
                                     "Surfaces 0\nTriangulations 0\n\nTShapes 2000000000\nVe\n"},
        // An extrusion of an unknown curve: the kernel dereferences the missing curve.
        {"extrusion of no curve", v3 + "Locations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\n"
                                       "PolygonOnTriangulations 0\nSurfaces 1\n6 0 0 1\n99 0 0 0 0 0 0\n"
                                       "Triangulations 0\n\nTShapes 0\n\n*\n"},
    };
    // A refusal must come back as null; a crash or an endless read in any row would take the whole
    // test down.
    for (const auto& c : cases)
        EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("bad.brep", c.second), nullptr), nullptr) << c.first;
    EXPECT_EQ(VBrepTools::ReadBrepFile(astring2wstring(m_dir.string()), nullptr), nullptr) << "a folder";
    EXPECT_EQ(VBrepTools::ReadBrepFile(L"/dev/zero", nullptr), nullptr) << "a device that never ends";

    // Cut anywhere before the root reference, the kernel would loop at the end of the stream.
    const std::size_t root = good.rfind('+');
    // The last plus sign opens the reference to the root shape, so each prefix taken here lacks
    // the root. Steps of 97 bytes let the cuts fall in different sections and inside records,
    // starting with the empty file.
    for (std::size_t length = 0; length < root; length += 97) {
        std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(WriteText("cut.brep", good.substr(0, length)), nullptr));
        EXPECT_EQ(read, nullptr) << "truncated at " << length;
    }
    // The kernel's own files, with or without the final line break, still read.
    std::string trimmed = good;
    // Strips line breaks and blanks until the file ends in the root reference itself, the shortest
    // form that is still complete.
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' '))
        trimmed.pop_back();
    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(WriteText("trimmed.brep", trimmed), nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), node->GetShapeType());
}

TEST_F(BrepFile, ProgressRunsFromTenToOneHundred)
{
    std::unique_ptr<VTopoShape> node = MakeTopoShapeNode(DrilledBox());
    const std::wstring path = PathOf("progress.brep");
    // Writing comes first because the reading pass needs the file it leaves.
    for (const bool writing : {true, false}) {
        RecordingIndicator indicator;
        std::unique_ptr<VTopoShape> read;
        // In the reading branch the comma expression first stores the node and then yields the
        // pointer, so the assertion tests what was just read.
        if (writing)
            ASSERT_TRUE(VBrepTools::SaveBrepFile({node.get()}, path, &indicator));
        else
            ASSERT_NE((read.reset(VBrepTools::ReadBrepFile(path, &indicator)), read), nullptr);

        ASSERT_GT(indicator.positions.size(), 2u);
        // Each report sets a position and a text, so the two lists can be walked with one index.
        ASSERT_EQ(indicator.positions.size(), indicator.texts.size());
        EXPECT_EQ(indicator.positions.front(), 10);
        EXPECT_EQ(indicator.texts.front(), writing ? L"构建模型" : L"读取模型");
        for (std::size_t i = 1; i < indicator.positions.size(); ++i) {
            // Equal neighbours are allowed; the position must only never fall back.
            EXPECT_GE(indicator.positions[i], indicator.positions[i - 1]);
            EXPECT_LE(indicator.positions[i], 100);
            EXPECT_FALSE(indicator.texts[i].empty());
        }
        EXPECT_EQ(indicator.positions.back(), 100) << (writing ? "writing" : "reading");
    }
}

namespace {

// Ends in the line break of the version line; one case below replaces exactly that last character,
// at kV3.size() - 1.
const std::string kV3 = "DBRep_DrawableShape\n\nCASCADE Topology V3, (c) Open Cascade\n";
// A location record of kind 1 followed by a 3 x 4 matrix, here a shift by 5 along z. The leading 1
// is the kind, not the number of records, which the caller of Crafted puts in front.
const std::string kMatrix = "1\n1 0 0 0\n0 1 0 0\n0 0 1 5\n";
const std::string kOtherMatrix = "1\n1 0 0 7\n0 1 0 0\n0 0 1 0\n";
// A single vertex that refers to no curve, surface or location. A file ending in it reads well by
// itself, so a refusal must come from the sections placed before it.
const std::string kOneVertex = "TShapes 1\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n\n+1 0\n";

// A V3 file of the given sections, every other section empty.
std::string Crafted(const std::string& locations, const std::string& curves, const std::string& surfaces = "0\n",
                    const std::string& triangulations = "0\n")
{
    // Each argument starts with the section's count, its line break and then the records: curves
    // of "1\n6 0 999999999\n" become a Curves section announcing one record.
    return kV3 + "Locations " + locations + "Curve2ds 0\nCurves " + curves +
           "Polygon3D 0\nPolygonOnTriangulations 0\nSurfaces " + surfaces + "Triangulations " + triangulations +
           "\n" + kOneVertex;
}

std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

}  // namespace

TEST(BrepSectionCheck, CountsMustFitTheRestOfTheFile)
{
    const std::string v1 = "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\n";
    // Room for the counts below taken one by one, so only their product can refuse them.
    const std::string padding(50000, ' ');
    // The pole grids ask for 20000 x 20000 = 400,000,000 poles against some 50,000 bytes. Either
    // factor alone would fit, so the check has to multiply without overflowing.
    const struct {
        const char* what;
        std::string text;
        bool fits;
    } cases[] = {
        {"empty", "", false},
        {"no version line", "Curves 999999999\n", false},
        {"a vertex", Crafted("0\n", "0\n"), true},
        {"version line compared as the kernel compares it",
         Crafted("0\n", "0\n").replace(kV3.size() - 1, 1, std::string("\0x\r\r\n", 5)), true},
        {"a token the kernel would split", Crafted("0\n", "1\n1 " + std::string(300, '0') + " 0 0 0 0 7 0 0 3 1000 2\n"),
         false},
        {"a line and a circle", Crafted("0\n", "2\n1 0 0 0 1 0 0\n2 0 0 0 0 0 1 1 0 0 0 1 0 5\n"), true},
        {"section count", v1 + "Locations 0\nCurves 999999999\n", false},
        {"section count on the next line", v1 + "Locations 0\nCurve2ds 0\nCurves\n999999999\n", false},
        {"B-spline poles", Crafted("0\n", "1\n7 0 0 3 100000000 2\n"), false},
        {"Bezier degree", Crafted("0\n", "1\n6 0 999999999\n"), false},
        {"negative pole count", Crafted("0\n", "1\n7 0 0 3 -4 2\n"), false},
        {"B-spline surface pole grid", Crafted("0\n", "0\n", "1\n9 0 0 0 0 3 3 20000 20000 2 2\n") + padding,
         false},
        {"Bezier surface pole grid", Crafted("0\n", "0\n", "1\n8 0 0 20000 20000\n") + padding, false},
        {"triangulation nodes", Crafted("0\n", "0\n", "0\n", "1\n100000000 1 0 0 0\n"), false},
        {"triangle of a missing node", Crafted("0\n", "0\n", "0\n", "1\n3 1 0 0 0\n0 0 0 1 0 0 0 1 0\n1 2 4\n"),
         false},
        {"a triangle", Crafted("0\n", "0\n", "0\n", "1\n3 1 0 0 0\n0 0 0 1 0 0 0 1 0\n1 2 3\n"), true},
        {"trimmed curves nested too deep", Crafted("0\n", "1\n" + Repeat("8 0 1\n", 1000) + "1 0 0 0 1 0 0\n"),
         false},
        {"an offset of a trimmed curve", Crafted("0\n", "1\n9 1 0 0 1\n8 0 1\n1 0 0 0 1 0 0\n"), true},
        {"a composite location", Crafted("3\n" + kMatrix + kOtherMatrix + "2 1 1 2 -1 0\n", "0\n"), true},
        {"composite location raised to a power",
         Crafted("4\n" + kMatrix + kOtherMatrix + "2 1 1 2 1 0\n2 3 1000000 0\n", "0\n"), false},
        {"location of a later one", Crafted("2\n2 2 1 0\n" + kMatrix, "0\n"), false},
        {"location chain longer than any assembly",
         Crafted("3\n" + kMatrix + kOtherMatrix + "2 " + Repeat("1 1 2 1 ", 5000) + "0\n", "0\n"), false},
        {"unknown curve kind", Crafted("0\n", "1\n42 0 0\n"), false},
        {"count beyond the kernel's int", v1 + "Locations 99999999999999999999\n", false},
    };
    for (const auto& c : cases) {
        // A fresh stream for each case, so state left by one text cannot affect the next.
        std::istringstream in(c.text);
        EXPECT_EQ(BrepCountsFit(in), c.fits) << c.what;
        // The check must hand the stream back at its start with no error flag set, since tellg
        // gives -1 on a failed stream. This holds for refused and empty texts as well, so a reader
        // can follow on the same stream.
        EXPECT_EQ(in.tellg(), 0) << c.what;
    }
}

// The kernel's own files, with display meshes, normals and every kind of curve and surface, in each format
// version it writes: the record walk must follow all of them to their last section.
TEST_F(BrepFile, KernelFilesOfEveryKindPassTheCheck)
{
    TColgp_Array1OfPnt points(1, 4);
    points(1) = gp_Pnt(0, 0, 0);
    points(2) = gp_Pnt(1, 2, 0);
    points(3) = gp_Pnt(3, 2, 1);
    points(4) = gp_Pnt(4, 0, 0);
    TColStd_Array1OfReal weights(1, 4);
    weights.Init(1);
    // Unequal weights make the curve rational. With all weights equal the kernel treats it as
    // non-rational, and the file would hold no weights to walk over.
    weights(2) = 2;
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger ends(1, 2);
    // Multiplicity 4 at both ends fits degree 3 with 4 poles: the multiplicities must add up to 4
    // + 3 + 1 = 8.
    ends.Init(4);
    Handle(Geom_BezierCurve) bezier = new Geom_BezierCurve(points, weights);
    const TopoDS_Edge spline = BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(points, weights, knots, ends, 3));
    TColgp_Array2OfPnt grid(1, 3, 1, 4);
    for (int i = 1; i <= 3; ++i) {
        // The remainder varies the heights, for example 1, 2, 0, 1 in the first row, so the patch
        // is not flat.
        for (int j = 1; j <= 4; ++j)
            grid(i, j) = gp_Pnt(i, j, (i * j) % 3);
    }
    TColStd_Array2OfReal gridWeights(1, 3, 1, 4);
    gridWeights.Init(1);
    // One differing weight is enough to make the surfaces rational.
    gridWeights(2, 2) = 3;
    TColStd_Array1OfInteger uEnds(1, 2);
    // In u the degree is 2 with 3 poles, so the multiplicities are 3 + 3 = 6 = 3 + 2 + 1; in v the
    // four poles of degree 3 reuse the array made for the curve.
    uEnds.Init(3);
    Handle(Geom_BSplineSurface) patch = new Geom_BSplineSurface(grid, gridWeights, knots, knots, uEnds, ends, 2, 3);
    TColgp_Array1OfPnt2d points2d(1, 3);
    points2d(1) = gp_Pnt2d(0, 0);
    points2d(2) = gp_Pnt2d(1, 2);
    points2d(3) = gp_Pnt2d(3, 0);
    TColStd_Array1OfReal weights2d(1, 3);
    weights2d.Init(1);
    weights2d(2) = 2;
    Handle(Geom2d_BezierCurve) bezier2d = new Geom2d_BezierCurve(points2d, weights2d);
    Handle(Geom_Plane) plane = new Geom_Plane(gp_Pln());
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(100, 0, 0));
    gp_Trsf turn;
    turn.SetRotation(gp::OZ(), 0.3);

    // The first shape is moved three times, with a turn between two shifts, so its location is a
    // product of several factors and the file gets a composite location record. The others each
    // bring in kinds of curves or surfaces for the walk to follow.
    const TopoDS_Shape shapes[] = {
        DrilledBox().Moved(TopLoc_Location(shift)).Moved(TopLoc_Location(turn)).Moved(TopLoc_Location(shift)),
        BRepPrimAPI_MakeSphere(gp_Pnt(1e7, 0, 0), 5).Shape(),  // coordinates larger than the file
        BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 50, 0), gp::DZ()), 10, 2).Shape(),
        BRepPrimAPI_MakeCone(5, 2, 10).Shape(),
        BRepPrimAPI_MakePrism(spline, gp_Vec(0, 0, 5)).Shape(),
        BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeEdge(bezier).Edge(), gp_Ax1(gp_Pnt(0, -5, 0), gp::DX())).Shape(),
        BRepBuilderAPI_MakeEdge(new Geom_OffsetCurve(bezier, 1.0, gp::DZ())).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom_Hyperbola(gp_Hypr(gp_Ax2(), 3, 2)), -1, 1).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom_Parabola(gp_Parab(gp_Ax2(), 2)), -1, 1).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom_Ellipse(gp_Elips(gp_Ax2(), 3, 2))).Edge(),
        BRepBuilderAPI_MakeFace(new Geom_BezierSurface(grid, gridWeights), 1e-6).Face(),
        BRepBuilderAPI_MakeFace(new Geom_RectangularTrimmedSurface(patch, 0.1, 0.9, 0.2, 0.8), 1e-6).Face(),
        BRepBuilderAPI_MakeFace(new Geom_OffsetSurface(new Geom_BezierSurface(grid), 0.5), 1e-6).Face(),
        // Edges that carry only a curve on a plane: the 2D kinds.
        BRepBuilderAPI_MakeEdge(new Geom2d_OffsetCurve(new Geom2d_TrimmedCurve(bezier2d, 0.1, 0.9), 0.5), plane).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom2d_Ellipse(gp_Ax2d(), 3, 2), plane).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom2d_Parabola(gp_Ax2d(), 2), plane, -1, 1).Edge(),
        BRepBuilderAPI_MakeEdge(new Geom2d_Hyperbola(gp_Ax2d(), 3, 2), plane, -1, 1).Edge(),
    };
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const TopoDS_Shape& shape : shapes)
        builder.Add(all, shape);
    // Must come before the normals are computed, as they are stored on the triangulations made
    // here.
    BRepMesh_IncrementalMesh(all, 0.5);
    for (TopExp_Explorer faces(all, TopAbs_FACE); faces.More(); faces.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location);
        // Faces that got no mesh are passed over.
        if (!mesh.IsNull())
            mesh->ComputeNormals();
    }
    // Counts faces by occurrence. The same walk over each file read back must give the same
    // number, so a face lost on the way shows up.
    int faceCount = 0;
    for (TopExp_Explorer faces(all, TopAbs_FACE); faces.More(); faces.Next())
        ++faceCount;

    for (const TopTools_FormatVersion version :
         {TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2, TopTools_FormatVersion_VERSION_3}) {
        const fs::path file = m_dir / ("kinds" + std::to_string(version) + ".brep");
        // Triangles and normals are both requested, unlike in the saves through VBrepTools, to
        // fill the sections that those leave empty.
        ASSERT_TRUE(BRepTools::Write(all, file.c_str(), Standard_True, Standard_True, version, Message_ProgressRange()));
        const std::string text = ReadText(file);
        // Makes sure that the meshes really reached the file; otherwise the walk would pass
        // without having met a triangulation.
        ASSERT_EQ(text.find("\nTriangulations 0\n"), std::string::npos);
        std::istringstream in(text);
        EXPECT_TRUE(BrepCountsFit(in)) << "version " << version;
        // Only the count check sees this converted text; the read below uses the file as the
        // kernel wrote it.
        std::string crlf;
        for (const char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::istringstream windows(crlf);
        EXPECT_TRUE(BrepCountsFit(windows)) << "version " << version << " with CR LF line ends";

        std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(astring2wstring(file.string()), nullptr));
        ASSERT_NE(read, nullptr) << "version " << version;
        int readFaces = 0;
        for (TopExp_Explorer faces(read->GetShape(), TopAbs_FACE); faces.More(); faces.Next())
            ++readFaces;
        EXPECT_EQ(readFaces, faceCount);
    }
}

TEST_F(BrepFile, CraftedCountsAndNestingAreRefused)
{
    const std::string padding(50000, ' ');
    // The same kinds of text that the check refuses on its own, now sent through the whole read,
    // with 20000 nested trimmed curves instead of 1000.
    const std::string files[] = {
        Crafted("0\n", "1\n7 0 0 3 100000000 2\n"),
        Crafted("0\n", "0\n", "1\n9 0 0 0 0 3 3 20000 20000 2 2\n") + padding,
        Crafted("0\n", "1\n" + Repeat("8 0 1\n", 20000) + "1 0 0 0 1 0 0\n"),
        Crafted("4\n" + kMatrix + kOtherMatrix + "2 1 1 2 1 0\n2 3 1000000 0\n", "0\n"),
    };
    // The message shows only the first 200 characters, since some of these texts are over 50,000
    // long.
    for (const std::string& text : files)
        EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("crafted.brep", text), nullptr), nullptr) << text.substr(0, 200);
    // The counterpart to the refusals: the same frame with empty sections reads as a vertex, so it
    // was the crafted records that were refused.
    std::unique_ptr<VTopoShape> vertex(VBrepTools::ReadBrepFile(WriteText("vertex.brep", Crafted("0\n", "0\n")), nullptr));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->GetShapeType(), TOPO_VERTEX);
}

namespace {

// Each compound holds the one before it `copies` times, so the last one holds copies^depth occurrences of
// the vertex, depth + 1 levels down.
std::string NestedCompounds(int depth, int copies)
{
    // One record for the vertex and one for each compound. With depth 0 no compound is written and
    // the root is the vertex itself.
    const int shapes = depth + 1;
    std::string records = "Ve\n1e-07\n0 0 0\n0 0\n\n0101101\n*\n";
    for (int record = 2; record <= shapes; ++record) {
        // References count from the last record back, so record r has number shapes - r + 1 and
        // the one before it shapes - r + 2. With depth 2 there are 3 records: record 2 refers to
        // +3, the vertex, record 3 refers to +2, and the root +1 is the last compound.
        const std::string previous = "+" + std::to_string(shapes - record + 2) + " 0 ";
        records += "Co\n\n1100000\n" + Repeat(previous, copies) + "*\n";
    }
    return kV3 + "Locations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\n"
                 "Triangulations 0\n\nTShapes " + std::to_string(shapes) + "\n" + records + "\n+1 0\n";
}

}  // namespace

TEST_F(BrepFile, SharedSubShapesAreCountedOnce)
{
    // The limit of 1000 is above the result, so the tree is measured whole. A shape counts at each
    // place where it occurs: the box has 12 edges, but each bounds two faces, which gives 24.
    const TopoTreeSize box = MeasureTopoTree(Box(), 1000);
    EXPECT_EQ(box.occurrences, 86u);  // solid, shell, 6 faces and wires, 24 edges, 48 vertices
    // The levels are solid, shell, face, wire, edge and vertex.
    EXPECT_EQ(box.depth, 6u);
    // Measuring stops one past the limit, so a result above the limit tells the caller that the
    // tree is too large without walking the rest.
    EXPECT_EQ(MeasureTopoTree(Box(), 50).occurrences, 51u);
    EXPECT_EQ(MeasureTopoTree(TopoDS_Shape(), 50).depth, 0u);

    std::unique_ptr<VTopoShape> shared(
        VBrepTools::ReadBrepFile(WriteText("shared.brep", NestedCompounds(10, 2)), nullptr));
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(shared->Build(SHAPE_BUILD_FULL));
    // Two copies over ten levels give 2^10 = 1024 vertices from only 11 records. The compounds in
    // between do not appear among the kinds, only the vertices they lead to.
    EXPECT_EQ(ChildKinds(shared.get()), std::vector<TopoShapeType>(1024, TOPO_VERTEX));

    // 2^40 occurrences from a file of a kilobyte: its tree would exhaust any memory.
    EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("doubling.brep", NestedCompounds(40, 2)), nullptr), nullptr);
    // Compounds nested so deep that releasing them by the kernel's recursion would overflow the stack,
    // read whole or failing at the last reference.
    const std::string deep = NestedCompounds(100000, 1);
    EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("deep.brep", deep), nullptr), nullptr);
    // The last "+1 0" is the root reference. Its replacement names a shape far beyond the 100001
    // in the file, so the read fails only after the whole nest has been built and has to be
    // released.
    const std::string badRoot = deep.substr(0, deep.rfind("+1 0")) + "+999999 0\n";
    EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("deep.brep", badRoot), nullptr), nullptr);
}

TEST(TopoShapeIndicator, ReportsPositionAndScopeName)
{
    RecordingIndicator target;
    Handle(VTopoShapeIndicator) indicator = new VTopoShapeIndicator(&target);
    {
        // Reports map the kernel's 0 to 1 onto 10 to 100: half of the 100 steps gives 10 + 0.5 x
        // 90 = 55. Without a scope name the text falls back to a general one with the percentage.
        Message_ProgressScope unnamed(indicator->Start(), nullptr, 100);
        unnamed.Next(50);
        EXPECT_EQ(target.positions.back(), 55);
        EXPECT_EQ(target.texts.back(), L"正在处理...55%");

        // The named scope takes the other 50 steps and splits them in two. One of them brings the
        // total to 0.75, and 10 + 0.75 x 90 = 77.5 is cut to 77.
        Message_ProgressScope named(unnamed.Next(50), "Surfaces", 2);
        named.Next();
        EXPECT_EQ(target.positions.back(), 77);
        EXPECT_EQ(target.texts.back(), L"Surfaces");
    }
    // Leaving the block destroys both scopes, inner one first, which completes their ranges; the
    // last report is therefore read only after the closing brace.
    EXPECT_EQ(target.positions.back(), 100);

    EXPECT_STREQ(indicator->DynamicType()->Name(), "VTopoShapeIndicator");
    // The adapter must be registered in the kernel's type system with the right parent, as the
    // kernel's own type tests go by this and not by C++ inheritance.
    EXPECT_EQ(indicator->DynamicType()->Parent(), STANDARD_TYPE(Message_ProgressIndicator));
}

// Files the fuzz target found harmful once (tests/brepfile/findings/): each is refused, nothing crashes
// or leaks beyond what the sanitizer suite's leak rules describe.
TEST(BrepFileFindings, EachIsRefused)
{
    const fs::path folder = fs::path(VEL_TEST_SOURCE_DIR) / "tests" / "brepfile" / "findings";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Names the file in a failure message, since the loop runs over whatever the folder holds.
        SCOPED_TRACE(entry.path().filename().string());
        std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(astring2wstring(entry.path().string()), nullptr));
        EXPECT_EQ(read, nullptr);
        ++count;
    }
    // An empty folder would otherwise pass without having tested anything.
    EXPECT_GT(count, 0);
}
