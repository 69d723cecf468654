// The import builders: a presentation import gives one presentation entity or a group of them named
// after the file and its shapes; a file import gives one read-only source of the named kind.
#include "EntityTestSupport.h"

#include "core/dll/VmDllObject.h"
#include "data/VrGroupEntity.h"
#include "data/VrPrsEntity.h"
#include "geomex/VParameterNames.h"

#include <png.h>

#include <cstring>
#include <string>
#include <vector>

using namespace EntityTest;

namespace {

// LoadPlugins keeps its first result in a static, so calling it for each suite costs nothing more.
// The importers TestOne, TestThree, TestNone and TestNullList do not come from it but from
// RegisterTestImporters, which must have run before the tests that name them.
class ImportBuilders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(LoadPlugins());
    }
};

// The id must name a build parameter of the entity, as the found item is used without a null
// check.
const VrParamDef& Def(const VrEntity& entity, const std::wstring& id)
{
    return entity.GetBuildParameter()->FindParameter(id)->GetParamDef();
}

}  // namespace

TEST_F(ImportBuilders, ThreeShapesGiveAGroupOfThreeNamedChildren)
{
    // The path need not exist: the counting importer ignores it, so it only supplies the entity's
    // name and the stored URL.
    const std::unique_ptr<VrEntity> entity(VrEntityFactory::ImportFile(L"/data/scans/site.pic", L"TestThree", true));
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(entity->getDynamicClassId(), VrGroupEntity::getClassId());
    EXPECT_EQ(entity->GetName(), L"site.pic");
    EXPECT_EQ(entity->GetEntityBuilder(), L"VrImportPrsEntityBuilder");
    // The cast is sound only because the class id was asserted above; a mismatch leaves the test
    // before this line.
    const auto& group = static_cast<const VrGroupEntity&>(*entity);
    std::vector<std::wstring> names;
    for (const VrEntity* child : group) {
        EXPECT_EQ(child->getDynamicClassId(), VrPrsEntity::getClassId());
        EXPECT_EQ(child->GetShape()->GetPrsShape().size(), 1u);
        // Only the group carries the builder's name; its children carry none.
        EXPECT_TRUE(child->GetEntityBuilder().empty());
        names.push_back(child->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"part 1", L"part 2", L"part 3"}));
    EXPECT_TRUE(Def(*entity, Import::FileURL).IsReadOnly());
    EXPECT_TRUE(Def(*entity, Import::ImportSource).IsReadOnly());
    EXPECT_EQ(GetParameterValue<std::wstring>(*entity->GetBuildParameter(), Import::ImportSource), L"TestThree");
}

TEST_F(ImportBuilders, OneShapeGivesAPresentationEntityNamedAfterTheLastComponent)
{
    // Either separator ends a folder, whichever comes last. Cutting "images\mixed/logo.png" at the
    // backslash alone would leave "mixed/logo.png".
    const struct {
        std::wstring path;
        std::wstring name;
    } cases[] = {{L"C:\\images\\logo.png", L"logo.png"},
                 {L"/home/user/images/logo.png", L"logo.png"},
                 {L"images\\mixed/logo.png", L"logo.png"},
                 {L"images/mixed\\logo.png", L"logo.png"},
                 {L"logo.png", L"logo.png"}};
    for (const auto& c : cases) {
        const std::unique_ptr<VrEntity> entity(VrEntityFactory::ImportFile(c.path, L"TestOne", true));
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getDynamicClassId(), VrPrsEntity::getClassId());
        EXPECT_EQ(entity->GetName(), c.name);
        // The shape comes straight from the importer, so there are no build steps, and
        // regenerating must still succeed.
        EXPECT_EQ(entity->GetBuildManager()->GetSourceCount(), 0);
        EXPECT_EQ(entity->GetShape()->GetPrsShape().size(), 1u);
        EXPECT_TRUE(entity->Regenerate());
    }
}

TEST_F(ImportBuilders, NoImporterOrNoShapesMakeNothing)
{
    // TestNone answers with an empty list and TestNullList with a null pointer; both must end like
    // an unknown importer name.
    for (const wchar_t* importer : {L"NoSuchImporter", L"TestNone", L"TestNullList", L""})
        EXPECT_EQ(VrEntityFactory::ImportFile(L"/tmp/a.png", importer, true), nullptr);
}

// The file is only read when the entity regenerates: a missing file is a failed build.
TEST_F(ImportBuilders, AFileImportHoldsOneReadOnlySourceOfTheNamedKind)
{
    // With false as the last argument the second one names a build source kind, not a presentation
    // importer.
    const std::unique_ptr<VrEntity> entity(
        VrEntityFactory::ImportFile(L"/nonexistent/part.brep", L"VImportBrepSource", false));
    ASSERT_NE(entity, nullptr);
    const VBuildManager& graph = *entity->GetBuildManager();
    ASSERT_EQ(graph.GetSourceCount(), 1);
    const VBuildSource& source = *graph.FindBuilder(0);
    EXPECT_EQ(source.getDynamicClassId().getName(), L"VImportBrepSource");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((GetParameterValue<std::wstring, VrUrlTrait>(source, Import::FileURL)), L"/nonexistent/part.brep");
    EXPECT_EQ(GetParameterValue<std::wstring>(source, Import::ImportSource), L"VImportBrepSource");
    EXPECT_TRUE(Def(*entity, Import::FileURL).IsReadOnly());
    EXPECT_TRUE(Def(*entity, Import::ImportSource).IsReadOnly());
    EXPECT_FALSE(entity->Regenerate());
}

// The picture importer of the program, loaded with its library: a PNG gives one presentation entity
// named after the file.
TEST_F(ImportBuilders, APictureThroughTheImageImporter)
{
    // Static, so the library object outlives the test body and the entity made through its
    // importer.
    static Ostrel::VmDllObject library(L"./libVelViz3D.so");
    ASSERT_TRUE(library.isLoaded() || library.loadLibrary());
    const std::string path = ::testing::TempDir() + "entitybuilder_logo_" + std::to_string(getpid()) + ".png";
    png_image image;
    // libpng's simplified API expects a zeroed structure with the version set before the write.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 3;
    image.format = PNG_FORMAT_RGB;
    // Width 4 times height 3 times 3 bytes per RGB pixel gives 36 bytes. The row stride of 0
    // passed below lets libpng work out the 12 bytes per row itself.
    const std::vector<unsigned char> pixels(4 * 3 * 3, 200);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr));

    const std::unique_ptr<VrEntity> entity(VrEntityFactory::ImportFile(astring2wstring(path), L"ImportImage", true));
    // Removed before the assertions, so a failing one leaves no file behind; the checks below need
    // only what the entity already holds.
    std::remove(path.c_str());
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getDynamicClassId(), VrPrsEntity::getClassId());
    EXPECT_EQ(entity->GetName(), astring2wstring(path.substr(path.rfind('/') + 1)));
    EXPECT_EQ(entity->GetShape()->GetPrsShape().size(), 1u);
    EXPECT_TRUE(Def(*entity, Import::FileURL).IsReadOnly());
    EXPECT_EQ(GetParameterValue<std::wstring>(*entity->GetBuildParameter(), Import::ImportSource), L"ImportImage");
}
