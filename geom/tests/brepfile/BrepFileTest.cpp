// B-rep files: round trips, empty and missing input, truncated, corrupt and crafted files, UTF-8 paths,
// and the progress the kernel reports through the indicator adapter.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <BRepAlgoAPI_Cut.hxx>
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
#include "geom/VTopoVisitor.h"

using namespace Ostrel;
namespace fs = std::filesystem;

namespace {

class RecordingIndicator : public VmProgressIndicator {
public:
    std::vector<int> positions;
    std::vector<std::wstring> texts;
    void SetPos(int pos) override { positions.push_back(pos); }
    void SetText(const std::wstring& text) override { texts.push_back(text); }
};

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

std::vector<TopoShapeType> ChildKinds(VTopoShape* node)
{
    KindVisitor visitor;
    node->Visit(&visitor);
    return visitor.kinds;
}

std::unique_ptr<VTopoSolid> SolidNode(const TopoDS_Shape& shape)
{
    auto node = std::make_unique<VTopoSolid>();
    node->SetShape(shape);
    return node;
}

TopoDS_Shape Box(double x = 0)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 100, 60, 40).Shape();
}

// A box with a hole: enough records in every section to cut the file at many places.
TopoDS_Shape DrilledBox()
{
    const TopoDS_Shape tool =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 30, -10), gp::DZ()), 10, 80).Shape();
    return BRepAlgoAPI_Cut(Box(), tool).Shape();
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BrepFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("velbrep-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::wstring PathOf(const std::string& name) const { return astring2wstring((m_dir / name).string()); }

    std::wstring WriteText(const std::string& name, const std::string& text) const
    {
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
    ASSERT_TRUE(VBrepTools::SaveBrepFile({first.get(), nullptr, &empty, second.get()}, path, nullptr));

    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_COMPOUND);
    ASSERT_TRUE(read->Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(ChildKinds(read.get()), (std::vector<TopoShapeType>{TOPO_SOLID, TOPO_SOLID}));
    EXPECT_FALSE(fs::exists(m_dir / "two.brep.tmp"));
}

TEST_F(BrepFile, EmptyListWritesAnEmptyCompound)
{
    const std::wstring path = PathOf("empty.brep");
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
    BRepMesh_IncrementalMesh mesh(box, 1.0);
    auto node = SolidNode(box);
    const std::wstring path = PathOf("box.brep");
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    EXPECT_NE(ReadText(m_dir / "box.brep").find("\nTriangulations 0\n"), std::string::npos);

    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_SOLID);
    EXPECT_TRUE(read->IsModified());
    ASSERT_TRUE(read->Build(SHAPE_BUILD_FULL));
    EXPECT_EQ(ChildKinds(read.get()), std::vector<TopoShapeType>{TOPO_SHELL});
}

TEST_F(BrepFile, NothingToWriteFailsAndCreatesNoFile)
{
    VTopoSolid empty;
    EXPECT_FALSE(VBrepTools::SaveBrepFile(static_cast<VTopoShape*>(nullptr), PathOf("a.brep"), nullptr));
    EXPECT_FALSE(VBrepTools::SaveBrepFile(&empty, PathOf("a.brep"), nullptr));
    EXPECT_FALSE(fs::exists(m_dir / "a.brep"));

    auto node = SolidNode(Box());
    const std::wstring missingFolder = PathOf("no/such/folder/a.brep");
    EXPECT_FALSE(VBrepTools::SaveBrepFile(node.get(), missingFolder, nullptr));
}

TEST_F(BrepFile, FailedWriteKeepsTheOldFile)
{
    auto node = SolidNode(Box());
    const std::wstring path = PathOf("keep.brep");
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    const std::string before = ReadText(m_dir / "keep.brep");
    // A folder where the temporary file would go makes the write fail after the target exists.
    fs::create_directory(m_dir / "keep.brep.tmp");
    EXPECT_FALSE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    EXPECT_EQ(ReadText(m_dir / "keep.brep"), before);
}

TEST_F(BrepFile, Utf8PathsReachTheFileSystem)
{
    auto node = SolidNode(Box());
    const std::wstring path = PathOf("模型 ü \U0001F600.brep");
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), path, nullptr));
    EXPECT_TRUE(fs::exists(m_dir / u8"模型 ü \U0001F600.brep"));
    std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(path, nullptr));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetShapeType(), TOPO_SOLID);
}

TEST_F(BrepFile, MissingFileGivesNullAfterTheFirstReport)
{
    RecordingIndicator indicator;
    EXPECT_EQ(VBrepTools::ReadBrepFile(PathOf("missing.brep"), &indicator), nullptr);
    EXPECT_EQ(indicator.positions, std::vector<int>{10});
    EXPECT_EQ(indicator.texts, std::vector<std::wstring>{L"读取模型"});
}

TEST_F(BrepFile, BadFilesGiveNull)
{
    std::unique_ptr<VTopoShape> node = MakeTopoShapeNode(DrilledBox());
    ASSERT_TRUE(VBrepTools::SaveBrepFile(node.get(), PathOf("good.brep"), nullptr));
    const std::string good = ReadText(m_dir / "good.brep");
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
    for (const auto& c : cases)
        EXPECT_EQ(VBrepTools::ReadBrepFile(WriteText("bad.brep", c.second), nullptr), nullptr) << c.first;
    EXPECT_EQ(VBrepTools::ReadBrepFile(astring2wstring(m_dir.string()), nullptr), nullptr) << "a folder";
    EXPECT_EQ(VBrepTools::ReadBrepFile(L"/dev/zero", nullptr), nullptr) << "a device that never ends";

    // Cut anywhere before the root reference, the kernel would loop at the end of the stream.
    const std::size_t root = good.rfind('+');
    for (std::size_t length = 0; length < root; length += 97) {
        std::unique_ptr<VTopoShape> read(VBrepTools::ReadBrepFile(WriteText("cut.brep", good.substr(0, length)), nullptr));
        EXPECT_EQ(read, nullptr) << "truncated at " << length;
    }
    // The kernel's own files, with or without the final line break, still read.
    std::string trimmed = good;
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
    for (const bool writing : {true, false}) {
        RecordingIndicator indicator;
        std::unique_ptr<VTopoShape> read;
        if (writing)
            ASSERT_TRUE(VBrepTools::SaveBrepFile({node.get()}, path, &indicator));
        else
            ASSERT_NE((read.reset(VBrepTools::ReadBrepFile(path, &indicator)), read), nullptr);

        ASSERT_GT(indicator.positions.size(), 2u);
        ASSERT_EQ(indicator.positions.size(), indicator.texts.size());
        EXPECT_EQ(indicator.positions.front(), 10);
        EXPECT_EQ(indicator.texts.front(), writing ? L"构建模型" : L"读取模型");
        for (std::size_t i = 1; i < indicator.positions.size(); ++i) {
            EXPECT_GE(indicator.positions[i], indicator.positions[i - 1]);
            EXPECT_LE(indicator.positions[i], 100);
            EXPECT_FALSE(indicator.texts[i].empty());
        }
    }
}

TEST(BrepSectionCheck, CountsMustFitTheRestOfTheFile)
{
    const std::string head = "DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\n";
    const struct {
        std::string text;
        bool fits;
    } cases[] = {
        {head + "Curves 999999999\n", false},
        {head + "Locations 0\nCurve2ds 0\nCurves 2\n1 0\n2 0\n", true},
        {head + "Curves 5\n1 0\n", false},
        {head + "Curves -4\n", true},
        {head + "TShapes 1\nVe\nTriangulations 999999999\n", true},  // nothing after TShapes is a section
        {head + "Surfaces 99999999999999999999\n", true},           // the kernel refuses what no int holds
        {"", true},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(BrepSectionCountsFit(in), c.fits) << c.text;
        EXPECT_EQ(in.tellg(), 0);
    }
}

TEST(TopoShapeIndicator, ReportsPositionAndScopeName)
{
    RecordingIndicator target;
    Handle(VTopoShapeIndicator) indicator = new VTopoShapeIndicator(&target);
    {
        Message_ProgressScope unnamed(indicator->Start(), nullptr, 100);
        unnamed.Next(50);
        EXPECT_EQ(target.positions.back(), 55);
        EXPECT_EQ(target.texts.back(), L"正在处理...55%");

        Message_ProgressScope named(unnamed.Next(50), "Surfaces", 2);
        named.Next();
        EXPECT_EQ(target.positions.back(), 77);
        EXPECT_EQ(target.texts.back(), L"Surfaces");
    }
    EXPECT_EQ(target.positions.back(), 100);

    EXPECT_STREQ(indicator->DynamicType()->Name(), "VTopoShapeIndicator");
    EXPECT_EQ(indicator->DynamicType()->Parent(), STANDARD_TYPE(Message_ProgressIndicator));
}
