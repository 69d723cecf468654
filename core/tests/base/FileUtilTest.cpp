/*
 * Checks the folder lookups and existence tests of VmFileUtil against the real file system. Two of
 * the tests change state of the whole process, the current folder and TMPDIR, and put it back for
 * the tests that follow.
 */
#include "core/base/VmFileUtil.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

TEST(FileUtil, FoldersOfTheProcess)
{
    // Tests run from the executable's folder (build/bin).
    const std::wstring module = VmFileUtil::moduleDirectory();
    ASSERT_FALSE(module.empty());
    EXPECT_NE(module.back(), L'/');
    EXPECT_TRUE(VmFileUtil::isFileExist(module + L"/libVelCore.so"));
    EXPECT_TRUE(VmFileUtil::isFileExist(module + L"/../Data/Velmora.ini"));

    VelTestFolder folder;
    char previous[4096];
    ASSERT_TRUE(::getcwd(previous, sizeof previous));
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    const std::wstring current = VmFileUtil::currentDirectory();
    // Going back comes before the comparisons, so a mismatch cannot strand later tests in the
    // temporary folder.
    ASSERT_EQ(::chdir(previous), 0);
    char resolved[4096];
    // getcwd reports a path free of symbolic links, so the expected path has to be resolved as
    // well.
    ASSERT_TRUE(::realpath(folder.path().c_str(), resolved));
    EXPECT_EQ(current, utf82vmtring(resolved));
    EXPECT_EQ(VmFileUtil::moduleDirectory(), module) << "the executable's folder, not the current one";
}

TEST(FileUtil, TempDirectoryEndsWithASeparator)
{
    const char* saved = std::getenv("TMPDIR");
    // Copied because the setenv calls below may invalidate the pointer from getenv.
    const std::string keep = saved ? saved : "";
    ::setenv("TMPDIR", "/var/tmp", 1);
    EXPECT_EQ(VmFileUtil::tempDirectory(), L"/var/tmp/");
    ::setenv("TMPDIR", "", 1);
    EXPECT_EQ(VmFileUtil::tempDirectory(), L"/tmp/");
    if (saved)
        ::setenv("TMPDIR", keep.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

TEST(FileUtil, FileTestsSeeFilesAndFolders)
{
    VelTestFolder folder;
    const std::wstring file = utf82vmtring(folder.write("\xE6\xA8\xA1\xE5\x9E\x8B.ini", "x"));
    EXPECT_TRUE(VmFileUtil::isFileExist(file));
    // A folder passes isFileExist too; the test is for existence, not for type.
    EXPECT_TRUE(VmFileUtil::isFileExist(utf82vmtring(folder.path())));
    EXPECT_FALSE(VmFileUtil::isFileExist(utf82vmtring(folder.file("missing"))));
    EXPECT_FALSE(VmFileUtil::isFileExist(L""));
}
