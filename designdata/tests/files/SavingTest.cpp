// A save that cannot finish (a full disk, a read-only file or folder) keeps the old design whole,
// leaves no temporary beside it and answers false with the reason.
#include "DesignFilesSupport.h"

#include "core/platform/VmPlatformFiles.h"
#include "core/tests/support/VelTestFolder.h"
#include "designdata/VmSerializeDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace DesignFiles;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Directory iteration has no fixed order, so the names are sorted to make two listings comparable.
// Dot files are included, which lets a hidden temporary show.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Collects standard output and leaves status as pclose gives it, to be read with WIFEXITED and
// WEXITSTATUS. If the pipe could not be opened status is -1, which does not pass for a normal
// exit.
std::string RunCommand(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    status = pipe ? ::pclose(pipe) : -1;
    return output;
}

}  // namespace

// The save runs in the reader process, because a lowered file size limit would otherwise hold for
// the rest of this one.
TEST(Saving, AFullDiskKeepsTheOldDesignAndLeavesNoTemporary)
{
    ASSERT_TRUE(Prepare());
    test::VelTestFolder folder;
    const std::string file = folder.write("design.velm", std::string(3000, 'o'));
    const std::vector<std::string> before = Names(folder.path());
    int status = 0;
    // The scene's text must be longer than these 8192 bytes, or the save would finish below the
    // limit.
    const std::string reason =
        RunCommand(platform::executableFolder() + "/VelDesignFileReader save '" + file + "' 8192", status);
    ASSERT_TRUE(WIFEXITED(status));
    // Zero is the reader's answer for a failed save, the outcome wanted here.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save claimed success";
    EXPECT_NE(reason.find("File too large"), std::string::npos) << reason;
    EXPECT_EQ(ReadAll(file), std::string(3000, 'o'));
    // The scene's imported files stay; nothing else is new.
    std::vector<std::string> after = Names(folder.path());
    after.erase(std::remove_if(after.begin(), after.end(),
                               [](const std::string& n) { return n == "part.brep" || n == "picture.png"; }),
                after.end());
    EXPECT_EQ(after, before);
}

TEST(Saving, AReadOnlyTargetOrFolderKeepsTheOldDesign)
{
    ASSERT_TRUE(Prepare());
    VmDocument3d doc;
    doc.AddEntity(VrEntityFactory::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 2, 3)));
    // Creating or renaming a file needs write permission on its folder, so 0555 blocks a temporary
    // although the design itself is writable. With 0444 the folder is open and the file alone is
    // protected.
    const struct {
        const char* what;
        mode_t file;
        mode_t folder;
    } cases[] = {
        {"read-only file", 0444, 0755},
        {"read-only folder", 0644, 0555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Root is exempt from the folder's mode, so that case cannot fail for it. The read-only
        // file must be refused to root as well.
        if (c.folder == 0555 && ::geteuid() == 0) {
            std::printf("skipped \"%s\": root writes into read-only folders\n", c.what);
            continue;
        }
        test::VelTestFolder folder;
        const std::string file = folder.write("design.velm", "old design");
        ::chmod(file.c_str(), c.file);
        ::chmod(folder.path().c_str(), c.folder);
        VmSerializeDocument files;
        EXPECT_FALSE(files.Save(astring2wstring(file), &doc));
        EXPECT_NE(Text(files.GetError()).find("Permission denied"), std::string::npos) << Text(files.GetError());
        ::chmod(folder.path().c_str(), 0755);
        // The folder has its write bit back by now, so its contents can be deleted afterwards.
        EXPECT_EQ(ReadAll(file), "old design");
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"design.velm"});
    }
}

// Location, project name and default extension make up the path. The second document gets the same
// location and name and must find the file by them.
TEST(Saving, TheDocumentSavesAndOpensAtItsFullPath)
{
    ASSERT_TRUE(Prepare());
    test::VelTestFolder folder;
    VmDocument3d doc;
    doc.AddEntity(VrEntityFactory::MakeSphere(Vector3(1, 2, 3), 0.25));
    doc.SetLocation(astring2wstring(folder.path()));
    doc.SetProjectName(L"Entwurf ü");
    ASSERT_TRUE(doc.SaveDocument()) << Text(doc.GetFileError());
    EXPECT_TRUE(std::filesystem::exists(folder.file("Entwurf ü") + vmstring2utf8(doc.GetDefaultExtension())));

    VmDocument3d reopened;
    reopened.SetLocation(doc.GetLocation());
    reopened.SetProjectName(doc.GetProjectName());
    ASSERT_TRUE(reopened.OpenDocument()) << Text(reopened.GetFileError());
    EXPECT_EQ(Describe(reopened), Describe(doc));

    VmDocument3d missing;
    missing.SetLocation(doc.GetLocation());
    missing.SetProjectName(L"none");
    EXPECT_FALSE(missing.OpenDocument());
    EXPECT_NE(Text(missing.GetFileError()).find("No such file"), std::string::npos) << Text(missing.GetFileError());
}
