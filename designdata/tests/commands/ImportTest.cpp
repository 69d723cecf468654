// The import commands through the command route: B-rep files by the fixed command and a registered
// geometry importer, pictures, entity importers, and files that yield nothing, which must add
// nothing to the project, say why and answer false.
#include "CommandTestSupport.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "data/VrPrsEntity.h"
#include "designdata/VmEntityImporter.h"
#include "designdata/VmImportCommand.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VTopoShapeImporterFactory.h"

using namespace Ostrel;
using namespace CommandTest;
using VMath::Vector3;

namespace {

// It has no reading code of its own: the base class works from these fields, with m_builderName
// naming the builder for the file's geometry.
class TestBrepImporter : public VTopoShapeImporter {
public:
    TestBrepImporter()
    {
        m_name = L"TestBrep";
        m_builderName = L"VImportBrepSource";
        m_extension = L"*.brep";
        m_filter = L"Test Files (*.brep)|*.brep||";
    }
};

// Adds a unit box, or nothing.
class BoxImporter : public VmEntityImporter {
public:
    BoxImporter(const std::wstring& name, bool adds) : m_adds(adds)
    {
        m_name = name;
        m_extension = L"*.box";
    }
    // The path is ignored, so the "any.box" of the test cases need not exist. When m_adds is false
    // the && stops before a box is made, and nothing reaches the context.
    bool Import(const std::wstring&, VmViewContext3d* context) override
    {
        return m_adds && context->AddEntity(VrEntityFactory::MakeBox(Vector3::ZERO, Vector3::UNIT_Z,
                                                                     Vector3(1, 1, 1)));
    }

private:
    bool m_adds;
};

// Imports the path it was last given, as a drop of a file onto the view would.
template <class Base>
class GivenPathImport : public Base {
public:
    using Base::Base;
    // Skips the dialog and goes straight to the import. The this-> is needed because the base
    // depends on the template parameter, and a plain import(path) would not be looked up there.
    bool execute() override { return this->import(path); }
    // Must be set before each run; an earlier path would otherwise be imported again.
    std::wstring path;
};

// Kept beside the manager's entry so that the test can set the path between runs. It is null until
// RegisterTestCommands has run.
GivenPathImport<VmImportTopoShapeCommand>* g_givenPath = nullptr;

// The commands the shell would register for these importers, once per process.
void RegisterTestCommands()
{
    // The factories and managers are singletons shared by all tests of the process, while SetUp
    // runs for each test, so a second pass would register the same names again.
    static const bool done = [] {
        TSingleton<VTopoShapeImporterFactory>::Instance().AddObject(L"", new TestBrepImporter);
        TSingleton<VmEntityImporterManager>::Instance().AddObject(L"", new BoxImporter(L"TestBoxes", true));
        TSingleton<VmEntityImporterManager>::Instance().AddObject(L"", new BoxImporter(L"TestNothing", false));
        VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
        g_givenPath = new GivenPathImport<VmImportTopoShapeCommand>(L"TestBrep");
        manager.registerCommand(L"Test.GivenPath", g_givenPath);
        manager.registerCommand(L"Test.Topo", new VmImportTopoShapeCommand(L"TestBrep"));
        // The commands for NoSuchImporter can be registered like the others; the missing importer
        // shows only when they run.
        manager.registerCommand(L"Test.NoTopo", new VmImportTopoShapeCommand(L"NoSuchImporter"));
        manager.registerCommand(L"Test.NoPrs", new VmImportPrsShapeCommand(L"NoSuchImporter"));
        manager.registerCommand(L"Test.Entities", new VmImportEntityCommand(L"TestBoxes"));
        manager.registerCommand(L"Test.NoEntities", new VmImportEntityCommand(L"TestNothing"));
        manager.registerCommand(L"Test.NoEntityImporter", new VmImportEntityCommand(L"NoSuchImporter"));
        return true;
    }();
    (void)done;
}

class ImportTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        RegisterTestCommands();
        // A 2 x 3 x 4 box away from the origin, so the placement shows.
        WriteBrep(BRepPrimAPI_MakeBox(gp_Pnt(5, 6, 7), 2, 3, 4).Shape(), File("box.brep"));
        // Half of a good file starts as valid B-rep and then breaks off, so the reader fails
        // midway instead of at the first line. The good file must be written before this.
        const std::string box = Contents(File("box.brep"));
        std::ofstream(folder / "corrupt.brep") << box.substr(0, box.size() / 2);
        TopoDS_Compound empty;
        BRep_Builder().MakeCompound(empty);
        // The outer compound does have a child, but that child is empty. The file can be read and
        // is still without geometry, which a look at the outer level alone would not tell.
        TopoDS_Compound nested;
        BRep_Builder().MakeCompound(nested);
        BRep_Builder().Add(nested, empty);
        WriteBrep(nested, File("empty.brep"));
        // copy_file throws if the source is missing or the target exists; the base SetUp has just
        // emptied the folder, so the name is free.
        std::filesystem::copy_file(std::string(VEL_TEST_SOURCE_DIR) + "/fixtures/picture.png", folder / "picture.png");
    }
};

// The node's box in world coordinates.
VMath::AxisAlignedBox WorldBox(const VmEntityNode& node)
{
    // A copy, so the node keeps its own box. That box is in the node's coordinates, and only
    // together with the transform does it show where the import placed the node.
    VMath::AxisAlignedBox box = node.GetBBox();
    box.transformAffine(node.GetTransform());
    return box;
}

}  // namespace

// The design is not emptied between cases, so it grows by one node with each success. Counts and
// ids are therefore compared with those taken just before the run.
TEST_F(ImportTest, EachImportAddsWhatTheFileHoldsOrNothingAndSaysWhy)
{
    struct Case {
        const char* what;
        const wchar_t* command;
        std::optional<std::string> answer;  // the file chosen in the dialog; nullopt cancels
        std::string given;                  // a path handed to the import itself
        bool ok;
        bool asks;
        const wchar_t* extension;  // of the dialog, when it asks
        bool told;
        const char* name;  // of the new node; "*" the whole given path
    };
    // Three kinds of failure differ in what the user sees. A bad file asks and then tells, a
    // cancelled dialog asks and tells nothing, and an unknown importer tells without asking.
    const Case cases[] = {
        {"B-rep file", VmCommandIds::ImportBrep, "box.brep", "", true, true, L"brep", false, "box.brep"},
        {"geometry importer", L"Test.Topo", "box.brep", "", true, true, L"model", false, "box.brep"},
        {"given path", L"Test.GivenPath", std::nullopt, "box.brep", true, false, nullptr, false, "*"},
        {"picture", VmCommandIds::ImportImage, "picture.png", "", true, true, L"model", false, "picture.png"},
        {"entity importer", L"Test.Entities", "any.box", "", true, true, L"model", false, nullptr},
        {"missing B-rep", VmCommandIds::ImportBrep, "missing.brep", "", false, true, L"brep", true, nullptr},
        {"corrupt B-rep", VmCommandIds::ImportBrep, "corrupt.brep", "", false, true, L"brep", true, nullptr},
        {"empty compound", VmCommandIds::ImportBrep, "empty.brep", "", false, true, L"brep", true, nullptr},
        {"missing, given path", L"Test.GivenPath", std::nullopt, "missing.brep", false, false, nullptr, true, nullptr},
        {"missing picture", VmCommandIds::ImportImage, "missing.png", "", false, true, L"model", true, nullptr},
        {"picture that is a B-rep", VmCommandIds::ImportImage, "box.brep", "", false, true, L"model", true, nullptr},
        {"entity importer adding nothing", L"Test.NoEntities", "any.box", "", false, true, L"model", true, nullptr},
        {"cancelled", VmCommandIds::ImportBrep, std::nullopt, "", false, true, L"brep", false, nullptr},
        {"cancelled picture", VmCommandIds::ImportImage, std::nullopt, "", false, true, L"model", false, nullptr},
        {"unknown geometry importer", L"Test.NoTopo", "box.brep", "", false, false, nullptr, true, nullptr},
        {"unknown presentation importer", L"Test.NoPrs", "box.brep", "", false, false, nullptr, true, nullptr},
        {"unknown entity importer", L"Test.NoEntityImporter", "box.brep", "", false, false, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // File() turns the short name into a full path in the test's folder, and a case without an
        // answer cancels the dialog. Where no dialog opens, the entry stays unused and is replaced
        // by the next case.
        dialogs.answers = {c.answer ? std::optional<std::wstring>(File(*c.answer)) : std::nullopt};
        dialogs.asked.clear();
        told.texts.clear();
        view.policies.clear();
        g_givenPath->path = c.given.empty() ? std::wstring() : File(c.given);
        const int entities = Entities();
        const int nodes = doc.GetNodeCount();
        // The ids present before the run, from which the new node is found afterwards.
        std::set<int> before;
        for (auto it = doc.begin(); it != doc.end(); ++it)
            before.insert(it->first);

        EXPECT_EQ(Run(c.command), c.ok);
        EXPECT_EQ(Entities(), entities + (c.ok ? 1 : 0)) << "nothing enters the project on a failure";
        EXPECT_EQ(doc.GetNodeCount(), nodes + (c.ok ? 1 : 0));
        EXPECT_EQ(view.policies, c.ok ? std::vector<unsigned>{49} : std::vector<unsigned>{});
        ASSERT_EQ(dialogs.asked.size(), c.asks ? 1u : 0u);
        // The extension is null in exactly the cases that open no dialog, so it must not be
        // compared outside this branch.
        if (c.asks) {
            EXPECT_TRUE(dialogs.asked[0].open);
            EXPECT_EQ(dialogs.asked[0].defaultExtension, c.extension);
        }
        EXPECT_EQ(told.texts.size(), c.told ? 1u : 0u);
        if (!c.ok || !c.name)
            continue;
        VmEntityNode* added = nullptr;
        // Known ids leave the pointer as it is and a new id sets it. The count checked above rose
        // by one, so there is a single candidate wherever it stands in the order.
        for (auto it = doc.begin(); it != doc.end(); ++it)
            added = before.count(it->first) ? added : VmDocument3d::toEntity(it);
        ASSERT_NE(added, nullptr);
        // A path handed to the import becomes the node's name in full, while a file chosen in the
        // dialog gives only its file name.
        EXPECT_EQ(added->GetName(), std::string(c.name) == "*" ? File(c.given) : astring2wstring(c.name));
        // The box in the file runs from (5, 6, 7) to (7, 9, 11), so a node left where the file
        // puts it would fail here. The length of the corner vector checks all three coordinates at
        // once.
        const Vector3 corner = WorldBox(*added).getMinimum();
        EXPECT_NEAR(corner.length(), 0.0, 1e-6) << "the imported box starts at the origin";
    }
}

// A second import of one file must not share the first one's entity. Both nodes are moved to the
// origin and keep the file's height, 11 - 7 = 4.
TEST_F(ImportTest, TheSameFileTwiceGivesTwoEntitiesAndTwoPlacedNodes)
{
    dialogs.answers = {File("box.brep"), File("box.brep")};
    ASSERT_TRUE(Run(VmCommandIds::ImportBrep));
    ASSERT_TRUE(Run(VmCommandIds::ImportBrep));
    ASSERT_EQ(doc.GetNodeCount(), 2);
    EXPECT_EQ(Entities(), 2);
    const VmEntityNode* first = VmDocument3d::toEntity(doc.begin());
    const VmEntityNode* second = VmDocument3d::toEntity(std::next(doc.begin()));
    EXPECT_NE(first->GetEntity(), second->GetEntity());
    for (const VmEntityNode* node : {first, second}) {
        EXPECT_EQ(node->GetName(), L"box.brep");
        EXPECT_NEAR(WorldBox(*node).getMinimum().length(), 0.0, 1e-6);
        EXPECT_NEAR(WorldBox(*node).getSize().z, 4.0, 1e-6);
    }
    EXPECT_EQ(dialogs.asked[0].initialName, L"*.brep");
    EXPECT_EQ(dialogs.asked[0].filter, L"Brep Files (*.brep)|*.brep||");
}

TEST_F(ImportTest, APictureBecomesAPresentationEntity)
{
    dialogs.answers = {File("picture.png")};
    ASSERT_TRUE(Run(VmCommandIds::ImportImage));
    const VmEntityNode* node = VmDocument3d::toEntity(doc.begin());
    // Compares the class the object really has, since GetEntity() gives only a base pointer.
    EXPECT_EQ(node->GetEntity()->getDynamicClassId(), VrPrsEntity::getClassId());
    // With the minimum corner at the origin, this maximum means one unit per pixel and a depth of
    // 1.
    EXPECT_EQ(WorldBox(*node).getMaximum(), Vector3(9, 5, 1)) << "the picture's 9 x 5 pixels";
    EXPECT_EQ(dialogs.asked[0].initialName, L"*.png");
    // Draws once so that the picture's entity also passes through the view.
    view.Draw(1);
}
