// The picture importer, reached as the program reaches it: the library is loaded and the importer
// found in the presentation library's registry by name.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <png.h>

#include "core/base/VmStringConverter.h"
#include "core/platform/VmPlatformFiles.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsShapeImporterFactory.h"

using namespace Ostrel;

namespace {

// Checks a picture importer that lives in a shared library. Suite setup loads the library once,
// and the tests then fetch the importer by name from the factory singleton and give it small PNG
// files written to the test's temp folder, or paths that hold no picture. An import hands back a
// list whose shapes the caller must delete, which the Imported holder does. The registration test
// works the other way round: it takes the name first and loads the library after that, so it needs
// a process where the name is still free.
std::string LibraryPath() { return platform::executableFolder() + "/libVelViz3D.so"; }

std::string WritePng(const std::string& path, int width, int height)
{
    png_image image;
    // The simplified libpng interface expects a cleared structure, with its opaque pointer null,
    // before the version is set.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    // Three bytes a pixel and no padding between rows, which is the layout a row stride of 0 means
    // to libpng. A 3 x 2 picture takes 18 bytes.
    std::vector<unsigned char> pixels(std::size_t(width) * height * 3, 128);
    png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
    return path;
}

class ImageImporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Never closed: registries hold objects of the library. The full path, because a sanitizer's
        // dlopen searches its own run path instead of the executable's.
        library = dlopen(LibraryPath().c_str(), RTLD_NOW);
    }

    // Looked up anew on each call. The result is null while nothing is registered under the name,
    // so the tests assert it before they use it.
    static VPrsShapeImporter* Importer()
    {
        return TSingleton<VPrsShapeImporterFactory>::Instance().GetObjectW(L"ImportImage");
    }

    static void* library;
};

void* ImageImporterTest::library = nullptr;

// Owns the result of an import. The unique_ptr alone would free the list but not the shapes its
// raw pointers lead to.
struct Imported {
    std::unique_ptr<std::list<VPrsShape*>> list;
    ~Imported()
    {
        // The body runs before the member is destroyed, so the list can still be walked here. A
        // failed import leaves it null.
        if (list)
            for (VPrsShape* shape : *list)
                delete shape;
    }
};

}  // namespace

TEST_F(ImageImporterTest, LoadingTheLibraryRegistersTheImporter)
{
    ASSERT_NE(library, nullptr) << dlerror();
    VPrsShapeImporter* importer = Importer();
    ASSERT_NE(importer, nullptr);
    EXPECT_EQ(importer->GetTitle(), L"Image");
    EXPECT_EQ(importer->GetFilter(), L"PNG Files (*.png )|*.png;|Jpg Files (*.jpg )|*.jpg;||");
    EXPECT_EQ(importer->GetExtension(), L"*.png");
    EXPECT_EQ(importer->GetName(), L"ImportImage");
}

TEST_F(ImageImporterTest, APictureBecomesOneImageOfItsPixelSize)
{
    ASSERT_NE(Importer(), nullptr);
    const std::string path = WritePng(::testing::TempDir() + "logo.png", 640, 480);
    Imported result{std::unique_ptr<std::list<VPrsShape*>>(Importer()->Import(utf82vmtring(path)))};
    ASSERT_NE(result.list, nullptr);
    ASSERT_EQ(result.list->size(), 1u);
    // The type is asserted first because the static_cast below does no check of its own.
    ASSERT_EQ(result.list->front()->GetShapeType(), PRS_IMAGE);
    const auto* image = static_cast<VPrsImage*>(result.list->front());
    EXPECT_EQ(image->GetFile(), utf82vmtring(path));
    EXPECT_EQ(image->GetWidth(), 640);
    EXPECT_EQ(image->GetHeight(), 480);
    // The pixel size becomes the extent in x and y, with the corner at the origin and a depth of
    // 1.
    EXPECT_EQ(image->GetBBox(), VMath::AxisAlignedBox(0, 0, 0, 640, 480, 1));
    EXPECT_EQ(image->GetName(), L"logo.png");
}

TEST_F(ImageImporterTest, TheNameIsWhatFollowsTheLastSeparator)
{
    ASSERT_NE(Importer(), nullptr);
    const std::string folder = ::testing::TempDir() + "velviz3d-a";
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/b").c_str(), 0755);
    WritePng(folder + "/b/logo.png", 3, 2);
    // A file whose name holds a backslash, as a path stored on another system reads here.
    WritePng(folder + "/b\\logo.png", 3, 2);
    // With a null buffer getcwd allocates the string itself, hence the free at the end. The
    // working directory belongs to the whole process, so it is put back for the tests that follow.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(::testing::TempDir().c_str()), 0);
    WritePng("logo.png", 3, 2);
    const std::wstring paths[] = {utf82vmtring(folder + "/b/logo.png"), utf82vmtring(folder + "/b\\logo.png"),
                                  L"logo.png"};
    // One path splits at a slash, one at a backslash, and the bare name has no separator and is
    // opened relative to the folder just entered.
    for (const std::wstring& path : paths) {
        Imported result{std::unique_ptr<std::list<VPrsShape*>>(Importer()->Import(path))};
        ASSERT_NE(result.list, nullptr);
        EXPECT_EQ(result.list->front()->GetName(), L"logo.png");
    }
    EXPECT_EQ(chdir(previous), 0);
    std::free(previous);
}

TEST_F(ImageImporterTest, AnUnreadableFileGivesNoList)
{
    ASSERT_NE(Importer(), nullptr);
    // The extension fits but the content does not, so the importer has to look into the file and
    // not only at its name.
    const std::string text = ::testing::TempDir() + "not-a-picture.png";
    FILE* file = std::fopen(text.c_str(), "wb");
    std::fputs("plain text", file);
    std::fclose(file);
    EXPECT_EQ(Importer()->Import(utf82vmtring(text)), nullptr);
    EXPECT_EQ(Importer()->Import(utf82vmtring(::testing::TempDir() + "missing.png")), nullptr);
    // A folder exists and can be named, yet it holds no picture data either.
    EXPECT_EQ(Importer()->Import(utf82vmtring(::testing::TempDir())), nullptr);
}

namespace {

// Carries the same name as the library's importer, so that the two compete for one registry entry.
class OtherImporter : public VPrsShapeImporter {
public:
    OtherImporter() { m_name = L"ImportImage"; }
    std::list<VPrsShape*>* Import(const std::wstring&) override { return nullptr; }
};

}  // namespace

// When the name is taken, loading the library keeps the registered importer and deletes its own.
TEST(ImageImporterRegistration, ARefusedImporterLeavesTheRegisteredOne)
{
    VPrsShapeImporterFactory& factory = TSingleton<VPrsShapeImporterFactory>::Instance();
    // After the tests above have run in the same process the library is loaded already, and a
    // second dlopen would not run its registration again.
    if (factory.GetObjectW(L"ImportImage"))
        GTEST_SKIP() << "the library was loaded before in this process";
    auto* other = new OtherImporter;
    ASSERT_TRUE(factory.AddObject(L"", other));
    ASSERT_NE(dlopen(LibraryPath().c_str(), RTLD_NOW), nullptr) << dlerror();
    // Comparing the pointers tells the two importers apart, which their equal names could not.
    EXPECT_EQ(factory.GetObjectW(L"ImportImage"), other);
}
