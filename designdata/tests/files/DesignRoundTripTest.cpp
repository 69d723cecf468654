// A design saved by this process and opened by another (VelDesignFileReader) comes back whole: kernel
// geometry, exact parameter values, binds, placements, ids and texts; the reopened height rebuilds.
#include "DesignFilesSupport.h"

#include "core/platform/VmPlatformFiles.h"
#include "core/tests/support/VelTestFolder.h"
#include "designdata/VmSerializeDocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace DesignFiles;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(DesignRoundTrip, AFreshProcessOpensWhatWasSavedWhole)
{
    ASSERT_TRUE(Prepare());
    test::VelTestFolder folder;
    VmDocument3d doc;
    const Scene scene = BuildScene(doc, folder.path());
    doc.SetBBox(VMath::AxisAlignedBox(Vector3(-0.1, -1.0 / 3.0, 5e-324), Vector3(1234.5678, 1e300, 1.5)));
    const std::string file = folder.file("design.velm");
    VmSerializeDocument files;
    ASSERT_TRUE(files.Save(astring2wstring(file), &doc)) << Text(files.GetError());
    KeepAsSeed(file, "scene.velm");
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<Velmora.Design", 0), 0u);

    std::string expected = Describe(doc) + "skipped 0\n";
    expected += EditHeight(doc, scene.extrudeNode, 30.5) + "\n";
    EXPECT_NE(expected.find("rebuilt faces 6"), std::string::npos);
    const std::string output = folder.file("reopened.txt");
    const std::string command = platform::executableFolder() + "/VelDesignFileReader open '" + file + "' '" + output +
                                "' " + std::to_string(scene.extrudeNode) + " 30.5";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadAll(output), expected);
}
