// The export commands through the command route: what they write is read back by the kernel and
// measured, for selections of nodes and groups and for a whole design; with nothing to write or a
// target that cannot be written they answer false, say why and leave the old file.
#include "CommandTestSupport.h"

#include <sys/stat.h>

#include "core/math/Vector3.h"
#include "data/VrGroupEntity.h"
#include "designdata/VmExportCommand.h"
#include "designdata/VmGroupNode.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShapeExporterManager.h"

using namespace Ostrel;
using namespace CommandTest;
using VMath::Vector3;

namespace {

// Writes with the B-rep writer, or fails without writing; counts the shapes it was handed.
class TestExporter : public VTopoShapeExporter {
public:
    // The name is the key a VmExportCommand is given to find its exporter by. The dialog offers
    // m_extension as its initial name, while its default extension stays "model", as the first
    // test checks.
    TestExporter(const std::wstring& name, bool writes) : m_writes(writes)
    {
        m_name = name;
        m_extension = L"*.test";
        m_filter = L"Test Files (*.test)|*.test||";
    }
    // The test on m_writes comes first, so the failing exporter returns false before the path is
    // opened and an old file there keeps its bytes. The writing one passes on the result of
    // SaveBrepFile.
    bool Export(const std::wstring& path, const std::list<VTopoShape*>& shapes) override
    {
        handed = shapes.size();
        return m_writes && VBrepTools::SaveBrepFile(shapes, path, nullptr);
    }
    size_t handed = 0;

private:
    bool m_writes;
};

TestExporter* g_writer = nullptr;

// SetUp calls this for each test, but the managers are singletons that outlive a fixture. The
// static local runs the lambda on the first call only, so no exporter or command is registered
// twice.
void RegisterTestCommands()
{
    static const bool done = [] {
        g_writer = new TestExporter(L"TestWriter", true);
        TSingleton<VTopoShapeExporterManager>::Instance().AddObject(L"", g_writer);
        TSingleton<VTopoShapeExporterManager>::Instance().AddObject(L"", new TestExporter(L"TestFailing", false));
        VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
        manager.registerCommand(L"Test.Export", new VmExportCommand(L"TestWriter"));
        manager.registerCommand(L"Test.ExportFailing", new VmExportCommand(L"TestFailing"));
        // No exporter has this name. Registering the command still works; it fails when it is run.
        manager.registerCommand(L"Test.ExportUnknown", new VmExportCommand(L"NoSuchExporter"));
        return true;
    }();
    (void)done;
}

class ExportTest : public CommandFixture {
public:
    void SetUp() override
    {
        CommandFixture::SetUp();
        RegisterTestCommands();
    }
    // A box entity of that size built and shown at a corner of its own.
    VmEntityNode* Box(double size) { return doc.AddEntity(MakeBox(size)); }
    // A box of size s has volume s cubed: 1, 8, 27 and 64 for sizes 1 to 4. The tests rely on this
    // to tell from a file's total volume which boxes went into it.
    static VrEntity* MakeBox(double size)
    {
        VrEntity* box = VrEntityFactory::MakeBox(Vector3(size, 0, 0), Vector3::UNIT_Z, Vector3(size, size, size));
        // EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(box && box->Regenerate());
        return box;
    }
    // A group entity as a component file or a presentation import gives one: its own shapes empty.
    VmEntityNode* GroupEntity(std::initializer_list<double> sizes)
    {
        auto* group = new VrGroupEntity;
        // An empty list leaves a group with no members, which the case of a design of empty groups
        // uses.
        for (double size : sizes)
            EXPECT_TRUE(group->AddEntity(MakeBox(size)));
        return doc.AddEntity(group);
    }
    // The two nodes leave the top level and one group node takes their place. This differs from
    // GroupEntity, where a single node shows one entity that holds the others.
    VmEntityNode* UserGroup(VmEntityNode* a, VmEntityNode* b) { return doc.MakeGroup({a->GetId(), b->GetId()}); }
    void Reset()
    {
        // The selection goes first because its items point to nodes that the next call removes.
        // The scripted answers are not cleared here: each case assigns its own before it runs a
        // command.
        view.Context()->clearSelection();
        doc.RemoveAllEntity();
        dialogs.asked.clear();
        told.texts.clear();
    }
};

}  // namespace

TEST_F(ExportTest, WritesTheSelectedShapesOrEveryNodesAndNothingElse)
{
    struct Case {
        const char* what;
        std::function<void(ExportTest&)> make;
        double volume;  // of the written file; below 0: no file
    };
    // Each case also leaves out a box whose volume would show if it were written by mistake. Two
    // selected nodes give 8 + 1 = 9, and the unselected box of size 3 would make it 36. The group
    // of three gives 1 + 8 + 27 = 36, and the box of size 4 would make it 100.
    const Case cases[] = {
        {"one box", [](ExportTest& t) { t.Select(t.Box(2)); t.Box(1); }, 8},
        {"two nodes", [](ExportTest& t) { t.Select(t.Box(2)); t.Select(t.Box(1)); t.Box(3); }, 9},
        {"a user group of two",
         [](ExportTest& t) { t.Select(t.UserGroup(t.Box(2), t.Box(1))); t.Box(3); }, 9},
        {"a group of three entities", [](ExportTest& t) { t.Select(t.GroupEntity({1, 2, 3})); t.Box(4); }, 36},
        {"a group in a group",
         [](ExportTest& t) { t.Select(t.UserGroup(t.GroupEntity({1, 2}), t.Box(3))); t.Box(4); }, 36},
        {"nothing selected: every top-level node",
         [](ExportTest& t) { t.Box(2); t.UserGroup(t.Box(1), t.GroupEntity({3})); }, 36},
        {"an empty design", [](ExportTest&) {}, -1},
        {"a design of empty groups", [](ExportTest& t) { t.GroupEntity({}); }, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.make(*this);
        // A fresh name for each case, since a file left by an earlier one would satisfy the exists
        // check below.
        const std::wstring path = File("out" + std::to_string(++n) + ".brep");
        dialogs.answers = {path};
        const bool writes = c.volume >= 0;
        EXPECT_EQ(Run(VmCommandIds::ExportBrep), writes);
        ASSERT_EQ(std::filesystem::exists(wstring2astring(path)), writes);
        EXPECT_EQ(told.texts.size(), writes ? 0u : 1u);
        // That there is nothing to write is found before the dialog opens, so the scripted path
        // stays unused until the next case replaces it.
        if (!writes) {
            EXPECT_TRUE(dialogs.asked.empty()) << "nobody chooses a file that is not written";
            continue;
        }
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_FALSE(dialogs.asked[0].open);
        EXPECT_EQ(dialogs.asked[0].defaultExtension, L"brep");
        EXPECT_EQ(dialogs.asked[0].initialName, L"*.brep");
        EXPECT_NEAR(KernelMeasures::Volume(ReadBrep(path)), c.volume, 1e-6);

        // The registered exporter gets the same shapes.
        const std::wstring other = File("other" + std::to_string(n) + ".brep");
        // There is no Reset in between, so this run exports the same selection. The list of
        // dialogs now holds two requests, hence back() below.
        dialogs.answers = {other};
        EXPECT_TRUE(Run(L"Test.Export"));
        EXPECT_NEAR(KernelMeasures::Volume(ReadBrep(other)), c.volume, 1e-6);
        EXPECT_EQ(dialogs.asked.back().defaultExtension, L"model");
        EXPECT_EQ(dialogs.asked.back().initialName, L"*.test");
    }
}

TEST_F(ExportTest, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
    Select(Box(2));
    const std::wstring path = File("kept.brep");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode changes and the file is read.
    std::ofstream(wstring2astring(path)) << "old";
    ASSERT_EQ(chmod(wstring2astring(path).c_str(), 0444), 0);
    // One answer for each of the next two runs; the dialog hook removes an answer as it uses it.
    dialogs.answers = {path, path};
    EXPECT_FALSE(Run(VmCommandIds::ExportBrep));
    EXPECT_EQ(Contents(path), "old");
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_NE(told.texts[0].find(path), std::wstring::npos) << "the message names the file";

    EXPECT_FALSE(Run(L"Test.ExportFailing"));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(told.texts.size(), 2u);

    // Cancelling also answers false but is no error to report, so the message count stays at the 2
    // reached by the failed writes.
    dialogs.answers = {std::nullopt};
    EXPECT_FALSE(Run(VmCommandIds::ExportBrep)) << "cancelled";
    EXPECT_EQ(told.texts.size(), 2u);
}

TEST_F(ExportTest, AnUnknownExporterAnswersFalseWithoutADialog)
{
    // With a node selected, an empty export cannot be the reason for the failure. The unused
    // answer shows that the exporter is looked up before a file is asked for.
    Select(Box(2));
    dialogs.answers = {File("never.brep")};
    EXPECT_FALSE(Run(L"Test.ExportUnknown"));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(told.texts.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "never.brep"));
}

// Exporting a component needs exactly one selected node: none or two disable the command, and the
// group of both boxes counts as one.
TEST_F(ExportTest, AComponentOfOneNodeImportsAgainUnderNewIds)
{
    VmEntityNode* a = Box(2);
    VmEntityNode* b = Box(1);
    EXPECT_FALSE(Enabled(VmCommandIds::ExportComponent)) << "nothing selected";
    Select(a);
    Select(b);
    EXPECT_FALSE(Enabled(VmCommandIds::ExportComponent)) << "two selected";
    // Cleared so that the group becomes the only selected item; the two boxes would otherwise
    // still count.
    view.Context()->clearSelection();
    VmEntityNode* group = UserGroup(a, b);
    Select(group);
    ASSERT_TRUE(Enabled(VmCommandIds::ExportComponent));

    const std::wstring path = File("part.cxml");
    dialogs.answers = {path};
    ASSERT_TRUE(Run(VmCommandIds::ExportComponent));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(dialogs.asked[0].open);
    EXPECT_EQ(dialogs.asked[0].defaultExtension, L"cxml");
    EXPECT_EQ(dialogs.asked[0].initialName, L"*.cxml");

    const int entities = Entities();
    // The originals stay in the project during the import, so a pointer missing from this set
    // belongs to an entity the import created.
    std::set<VrEntity*> before;
    for (auto it = doc.GetProject()->beginEntity(); it != doc.GetProject()->endEntity(); ++it)
        before.insert(it->second);
    dialogs.answers = {path};
    // Cleared so that the list below holds only what the import itself causes.
    view.policies.clear();
    ASSERT_TRUE(Run(VmCommandIds::ImportComponent));
    EXPECT_EQ(view.policies, std::vector<unsigned>{49});
    ASSERT_EQ(doc.GetNodeCount(), 2);
    EXPECT_GT(Entities(), entities);
    // The copy is expected ahead of the group it came from; the next two checks fail if begin()
    // still gives the original.
    const VmEntityNode* copy = VmDocument3d::toEntity(doc.begin());
    EXPECT_NE(copy, group);
    EXPECT_NE(copy->GetId(), group->GetId());
    // The static_cast below checks nothing, so the test must stop here if the node is no group.
    ASSERT_TRUE(copy->IsGroup());
    for (const VmEntityNode* child : static_cast<const VmGroupNode*>(copy)->GetChildren()) {
        ASSERT_NE(child->GetEntity(), nullptr);
        EXPECT_EQ(before.count(child->GetEntity()), 0u) << "new entities";
        EXPECT_NE(child->GetEntity()->GetObjectId(), a->GetEntity()->GetObjectId());
        EXPECT_NE(child->GetEntity()->GetObjectId(), b->GetEntity()->GetObjectId());
    }
    view.Context()->clearSelection();
    view.Draw(1);
}

TEST_F(ExportTest, ComponentFilesThatCannotBeWrittenOrReadSayWhy)
{
    Select(Box(2));
    const std::wstring kept = File("kept.cxml");
    std::ofstream(wstring2astring(kept)) << "old";
    ASSERT_EQ(chmod(wstring2astring(kept).c_str(), 0444), 0);
    // Used in order: the export to the read-only file, the import of a file that does not exist,
    // and the import of one that holds only "old". Each failure adds one message, which makes 3 in
    // all.
    dialogs.answers = {kept, File("missing.cxml"), kept};
    EXPECT_FALSE(Run(VmCommandIds::ExportComponent));
    EXPECT_EQ(Contents(kept), "old");
    const int entities = Entities();
    EXPECT_FALSE(Run(VmCommandIds::ImportComponent));
    EXPECT_FALSE(Run(VmCommandIds::ImportComponent)) << "not a component file";
    EXPECT_EQ(Entities(), entities);
    EXPECT_EQ(doc.GetNodeCount(), 1);
    EXPECT_EQ(told.texts.size(), 3u);
    dialogs.answers = {std::nullopt};
    EXPECT_FALSE(Run(VmCommandIds::ImportComponent)) << "cancelled";
    EXPECT_EQ(told.texts.size(), 3u);
}
