// Files however made: each is refused with a reason or read in part (what was left out is named, and
// the design is then not saved over its file), within a second, and never ends the process.
#include "DesignFilesSupport.h"

#include "core/platform/VmMessageHook.h"
#include "core/tests/support/VelTestFolder.h"
#include "designdata/VmSerializeDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>

using namespace DesignFiles;

namespace {

// Changes the first match only. A pattern that is not found fails the test, since the case would
// otherwise run on an unchanged file and prove nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. Otherwise a replacement that contains its own
    // pattern, such as "a" by "aa", would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// The element of the file that begins with start, up to and with its end tag.
std::string Element(const std::string& text, const std::string& start, const std::string& end)
{
    // Takes the first end tag after the start, so the element must not hold another of the same
    // name. The start has to be in the text: substr throws when it is not.
    const size_t from = text.find(start);
    const size_t to = text.find(end, from);
    return text.substr(from, to + end.size() - from);
}

std::string Joined(const std::vector<std::wstring>& lines)
{
    std::string text;
    for (const std::wstring& line : lines)
        text += Text(line) + "\n";
    return text;
}

// Gives each test a folder and gathers in messages what the library would tell the user. The hook
// captures this fixture, so TearDown puts the earlier one back before the fixture goes away.
class BadFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(Prepare()); }
    void SetUp() override
    {
        m_hook = VmSetMessageHook([this](const std::wstring& text, const std::wstring&) { messages += Text(text); });
    }
    void TearDown() override { VmSetMessageHook(m_hook); }

    // A box, a polygon and an extruded rectangle, saved.
    std::string Base()
    {
        VmDocument3d doc;
        doc.AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 2, 3)));
        doc.AddEntity(VrEntityFactory::MakePolygon({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 3, 0)}, true));
        VrEntity* extruded = VrEntityFactory::MakeRectangle(Vector3(0, 0, 0), Vector3(2, 1, 0), true);
        // Gives the third entity a build step beyond its rectangle, so that the file holds a chain
        // of builders for the cyclic input case to break.
        AppendBound(*extruded, L"VExtrudeMethod", Extrude::Height, 3.0);
        doc.AddEntity(extruded);
        doc.SetBBox(VMath::AxisAlignedBox(Vector3(-100, -100, 0), Vector3(100, 100, 100)));
        const std::string file = folder.file("base.velm");
        EXPECT_TRUE(VmSerializeDocument().Save(astring2wstring(file), &doc));
        KeepAsSeed(file, "base.velm");
        // Read back as raw bytes, since the cases edit the saved text itself.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    test::VelTestFolder folder;
    std::string messages;

private:
    VmMessageHook m_hook;
};

}  // namespace

TEST_F(BadFiles, EachIsRefusedWithAReasonOrReadInPartWithinASecond)
{
    // Every case but the few written from scratch is one edit of this one good file, so the edit
    // alone accounts for the outcome.
    const std::string base = Base();
    const std::string box = Element(base, "<GeometryNode Id=\"10001\"", "</GeometryNode>");
    const std::string nodes = Element(base, "<RenderNodes", "</RenderNodes>");
    // 400 groups open inside each other before the first one closes, well past the limit of 256.
    // The graphs below do the same with 200 against a limit of 64.
    const std::string groups = Repeat("<RenderNode Id=\"-500\" ClassType=\"VmGroupNode\">", 400) +
                               Repeat("</RenderNode>", 400);
    const std::string graphs = Repeat("<BuildSource Id=\"1\" ClassType=\"VBuildManager\"><BuilderManager>", 200) +
                               Repeat("</BuilderManager></BuildSource>", 200);
    // For a file that opens, an empty mention means that nothing may be reported as left out. The
    // good file has three entities: a case with 2 lost the one that could not be built, and the
    // case with 4 keeps the repeated box as an entity of its own.
    const struct {
        const char* what;
        std::string text;  // empty: a FIFO
        bool opens;
        const char* mention;  // in the reason, or in what was left out
        int entities;
    } cases[] = {
        {"truncated", base.substr(0, base.size() / 2), false, "Cannot read", 0},
        {"not XML", "a design, surely", false, "Cannot read", 0},
        {"wrong root", ReplaceAll(base, "Velmora.Design", "Velmora.Drawing"), false, "no \"Velmora.Design\"", 0},
        {"no RenderNodes", Replace(base, nodes, ""), false, "lacks its \"RenderNodes\"", 0},
        {"100,000 nested elements", "<Velmora.Design>" + Repeat("<a>", 100000), false, "nested deeper", 0},
        {"a FIFO", "", false, "not a regular file", 0},
        {"an unknown builder", Replace(base, "\"VrBoxEntityBuilder\"", "\"VrNoSuchBuilder\""), true,
         "unknown builder \"VrNoSuchBuilder\"", 2},
        {"duplicate ids", Replace(base, box, box + box), true, "", 4},
        {"10^12 claimed points", Replace(base, "Value=\"3 0 0 0 4 0 0 0 3 0\"", "Value=\"1000000000000 0 0 0 4 0 0\""),
         true, "VrPolygonEntityBuilder made nothing", 2},
        {"a type mismatch", Replace(base, "Id=\"Box_Size\" Type=\"7\"", "Id=\"Box_Size\" Type=\"3\""), true, "", 3},
        {"a cyclic input", Replace(base, "Input=\"1 5\"", "Input=\"3 6 5 6\""), true, "", 3},
        {"another version", Replace(base, "Version=\"2010.8.12\"", "Version=\"1999.1.1\""), true, "", 3},
        {"no settings", Replace(base, Element(base, "<Settings", "/>"), ""), true, "", 3},
        {"a reversed box", Replace(base, "<Settings min=\"-100 -100 0\" max=\"100 100 100\"",
                                   "<Settings min=\"100 100 100\" max=\"-1e308 -100 0\""), true, "", 3},
        {"an overflowing box", Replace(base, "max=\"100 100 100\"", "max=\"1e308 1.7976931348623157e308 1e999\""),
         true, "", 3},
        {"graphs nested 200 deep", Replace(base, "</BuildSource>", "</BuildSource>" + graphs), true,
         "build graph nested deeper than 64", 3},
        {"groups nested 400 deep", Replace(base, "<RenderNodes Count=\"3\">", "<RenderNodes Count=\"3\">" + groups),
         true, "groups nested deeper than 256", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder.file("bad.velm");
        // The file of the previous case has to go first: mkfifo fails on an existing name, and
        // writing to a FIFO left behind would wait for a reader.
        std::remove(file.c_str());
        // Opening a FIFO for reading normally waits until someone writes, so the reader has to
        // look at the kind of file before it opens it.
        if (c.text.empty())
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            folder.write("bad.velm", c.text);
        VmDocument3d doc;
        VmSerializeDocument files;
        messages.clear();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = files.Open(astring2wstring(file), &doc);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
        // Stops at the first wrong outcome, because the checks below read opened as the expected
        // answer.
        ASSERT_EQ(opened, c.opens) << Text(files.GetError());
        EXPECT_EQ(doc.GetProject()->GetEntityCount(), c.entities);
        // One text to search either way: the list of what was left out for a file that opened, the
        // reason for one that was refused.
        const std::string said = opened ? Joined(files.GetSkipped()) : Text(files.GetError());
        EXPECT_NE(said.find(c.mention), std::string::npos) << said;
        // A refused file leaves the document as empty as it was, with no nodes and no paths from
        // the part already read.
        if (!opened) {
            EXPECT_EQ(doc.GetNodeCount(), 0);
            EXPECT_EQ(doc.GetPathParser().size(), 0u);
        }
        // The search above finds an empty mention in any text, so silence needs this check of its
        // own.
        if (opened && std::string(c.mention).empty())
            EXPECT_EQ(said, "");
        // The same box is expected in every case. It comes from the file where the settings are
        // usable, and is the new document's own where the file is refused or its settings are
        // absent, reversed or overflowing.
        const VMath::AxisAlignedBox& bbox = doc.GetBBox();
        EXPECT_TRUE(bbox.getMinimum() == Vector3(-100, -100, 0) && bbox.getMaximum() == Vector3(100, 100, 100));
        // A design read in part is not saved over its file; under another name it is.
        if (opened && !said.empty()) {
            // The user is told through the message hook as well, not just the caller through
            // GetSkipped.
            EXPECT_NE(messages.find(c.mention), std::string::npos) << messages;
            EXPECT_FALSE(files.Save(astring2wstring(file), &doc));
            EXPECT_NE(Text(files.GetError()).find("another name"), std::string::npos);
            EXPECT_TRUE(files.Save(astring2wstring(folder.file("other.velm")), &doc)) << Text(files.GetError());
        }
        // A file read whole may be saved over itself, so the refusal above must not catch harmless
        // oddities such as another version.
        if (opened && said.empty())
            EXPECT_TRUE(files.Save(astring2wstring(file), &doc)) << Text(files.GetError());
    }
}

TEST_F(BadFiles, DuplicateStoredIdsKeepEveryEntityAndTheNodesFindTheFirst)
{
    const std::string base = Base();
    const std::string box = Element(base, "<GeometryNode Id=\"10001\"", "</GeometryNode>");
    // Both boxes are stored under id 10001. The new name on the second one is what tells them
    // apart after reading.
    folder.write("twice.velm", Replace(base, box, box + Replace(box, "Name=\"Object1\"", "Name=\"Second\"")));
    VmDocument3d doc;
    ASSERT_TRUE(VmSerializeDocument().Open(astring2wstring(folder.file("twice.velm")), &doc));
    std::vector<std::wstring> names;
    for (auto it = doc.GetProject()->beginEntity(); it != doc.GetProject()->endEntity(); ++it)
        names.push_back(VrProject::toEntity(it)->GetName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Object1", L"Second", L"Object2", L"Object3"}));
    // The node refers to its entity by the stored id, which now fits two of them, and the first in
    // the file wins.
    EXPECT_EQ(doc.FindEntity(-101)->GetEntity()->GetName(), L"Object1");
}

TEST_F(BadFiles, AProjectOutOfIdsKeepsNoNodeOfAnEntityItRefused)
{
    VmDocument3d source;
    source.AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 2, 3)));
    VmEntityNode* group = source.AddEntity(VrEntityFactory::ImportFile(L"/scans/yard.pic", L"TestThree", true));
    // After ungrouping, the parts are top-level nodes of their own, so the file has several nodes
    // that depend on the one group entity.
    ASSERT_TRUE(source.MakeUngroup(group->GetId()));
    const std::wstring file = astring2wstring(folder.file("parts.velm"));
    ASSERT_TRUE(VmSerializeDocument().Save(file, &source));

    // Room for the box's id, not for the group's four.
    VmDocument3d doc;
    VrEntity* last = VrEntityFactory::MakeSphere(Vector3(0, 0, 0), 1.0);
    // With the largest id at 2147483647, the sphere takes 2147483645. That leaves 2147483646 for
    // the box and one more, while the group needs four.
    last->SetObjectId(std::numeric_limits<int32_t>::max() - 2);
    ASSERT_TRUE(doc.GetProject()->AddEntity(last));
    VmSerializeDocument files;
    ASSERT_TRUE(files.Open(file, &doc));
    EXPECT_NE(Joined(files.GetSkipped()).find("refused by the project"), std::string::npos) << Joined(files.GetSkipped());
    // The box's node alone. The sphere went into the project without a node, and the nodes of the
    // refused group must not stay behind without an entity.
    ASSERT_EQ(doc.GetNodeCount(), 1);
    EXPECT_EQ(doc.begin()->second->GetEntity(), doc.GetProject()->GetEntity(std::numeric_limits<int32_t>::max() - 1));
}
