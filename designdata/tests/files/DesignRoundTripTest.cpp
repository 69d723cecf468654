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
#include <unistd.h>

using namespace DesignFiles;

namespace {

// Binary mode keeps carriage returns as they stand, which the line-end checks need. A file that
// cannot be opened reads as empty.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Both processes take the same steps, describing the document and then editing the height, and
// their texts must match to the last character.
TEST(DesignRoundTrip, AFreshProcessOpensWhatWasSavedWhole)
{
    ASSERT_TRUE(Prepare());
    test::VelTestFolder folder;
    VmDocument3d doc;
    const Scene scene = BuildScene(doc, folder.path());
    // The box holds extremes: 5e-324 is the smallest positive double, and 1e300 is near the upper
    // end.
    doc.SetBBox(VMath::AxisAlignedBox(Vector3(-0.1, -1.0 / 3.0, 5e-324), Vector3(1234.5678, 1e300, 1.5)));
    const std::string file = folder.file("design.velm");
    VmSerializeDocument files;
    ASSERT_TRUE(files.Save(astring2wstring(file), &doc)) << Text(files.GetError());
    KeepAsSeed(file, "scene.velm");
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // A backward search from position 0 can match at the start alone, so this tests the prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<Velmora.Design", 0), 0u);

    // The description is taken before EditHeight changes the document, in the order the reader
    // writes its output.
    std::string expected = Describe(doc) + "skipped 0\n";
    expected += EditHeight(doc, scene.extrudeNode, 30.5) + "\n";
    // Two processes that both failed to rebuild could still write equal texts, so the expected
    // text is checked itself: 20 * 10 * 30.5 is 6100.
    EXPECT_NE(expected.find("rebuilt faces 6 edges 12 vertices 8 volume 6100"), std::string::npos);
    const std::string output = folder.file("reopened.txt");
    const std::string command = platform::executableFolder() + "/VelDesignFileReader open '" + file + "' '" + output +
                                "' " + std::to_string(scene.extrudeNode) + " 30.5";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadAll(output), expected);
}

TEST(DesignRoundTrip, AFileFromAnotherSystemOpensAlike)
{
    ASSERT_TRUE(Prepare());
    test::VelTestFolder folder;
    VmDocument3d doc;
    doc.AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1.5, 2, 3)));
    doc.AddEntity(VrEntityFactory::ImportFile(astring2wstring(WritePicture(folder.file("picture.png"))), L"ImportImage", true));
    const std::string file = folder.file("design.velm");
    ASSERT_TRUE(VmSerializeDocument().Save(astring2wstring(file), &doc));
    std::string text = ReadAll(file);
    // Line ends of another system, and the picture's path as that system wrote it, in a folder this
    // machine lacks: the picture is looked for under its bare name (here, in the current folder).
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // This document was given no search path, so the picture's full path stands in the file.
    const std::string stored = "Value=\"" + folder.file("picture.png") + "\"";
    // The loop ends because the replacement does not contain the text searched for.
    for (size_t at = crlf.find(stored); at != std::string::npos; at = crlf.find(stored))
        crlf.replace(at, stored.size(), "Value=\"C:\\scans\\picture.png\"");
    folder.write("elsewhere.velm", crlf);

    const std::string here = platform::currentFolder();
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    VmDocument3d reopened;
    VmSerializeDocument files;
    const bool opened = files.Open(astring2wstring(folder.file("elsewhere.velm")), &reopened);
    // The old folder is restored before the outcome is checked: a failed ASSERT leaves the test at
    // once and would strand later tests in the temporary folder.
    ASSERT_EQ(::chdir(here.c_str()), 0);
    ASSERT_TRUE(opened) << Text(files.GetError());
    EXPECT_TRUE(files.GetSkipped().empty());
    ASSERT_EQ(reopened.GetProject()->GetEntityCount(), 2);
    const VrEntity& picture = *std::next(reopened.GetProject()->beginEntity())->second;
    EXPECT_EQ(picture.GetName(), L"picture.png");
    EXPECT_EQ(picture.GetShape()->GetPrsShape().size(), 1u);
    EXPECT_EQ(Measures(*reopened.GetProject()->beginEntity()->second->GetShape()),
              Measures(*doc.GetProject()->beginEntity()->second->GetShape()));
}
