// Where the project path list lives, and reading and replacing it.
#include "core/base/VmProjectPathList.h"

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

namespace {

// Sets or clears one environment variable for a scope.
struct Env {
    std::string name;
    std::string saved;
    // Tells a variable that was unset from one that was set to an empty text, as saved is empty in
    // both cases.
    bool had;
    Env(const char* n, const char* value) : name(n), had(std::getenv(n) != nullptr)
    {
        // The old value is copied before setenv runs, since that call may invalidate what getenv
        // returned.
        if (had)
            saved = std::getenv(n);
        value ? ::setenv(n, value, 1) : ::unsetenv(n);
    }
    // Scopes on the same variable may nest, because they end in reverse order and each restores
    // what it found.
    ~Env() { had ? ::setenv(name.c_str(), saved.c_str(), 1) : ::unsetenv(name.c_str()); }
};

TEST(ProjectPathList, LocationFollowsTheConfigurationHome)
{
    {
        Env xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(VmProjectPathList::fileName(), L"/cfg/velmora/Velmora.Path.ini");
    }
    {
        // A relative configuration home is ignored and $HOME/.config takes its place.
        Env xdg("XDG_CONFIG_HOME", "relative");
        Env home("HOME", "/home/u");
        EXPECT_EQ(VmProjectPathList::fileName(), L"/home/u/.config/velmora/Velmora.Path.ini");
    }
    // With neither variable set, the list lies beside the executable.
    Env xdg("XDG_CONFIG_HOME", nullptr);
    Env home("HOME", nullptr);
    EXPECT_EQ(VmProjectPathList::fileName(), VmFileUtil::moduleDirectory() + L"/Velmora.Path.ini");
}

TEST(ProjectPathList, WritesUtf8AndReadsWindowsLines)
{
    VelTestFolder folder;
    Env xdg("XDG_CONFIG_HOME", folder.path().c_str());
    std::wstring error;
    ASSERT_TRUE(VmProjectPathList::write({L"/a/Zürich/", L"/b/模型/"}, error)) << vmstring2utf8(error);
    std::ifstream in(folder.file("velmora/Velmora.Path.ini"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "/a/Zürich/\n/b/模型/\n");
    EXPECT_EQ(VmProjectPathList::read(), (std::vector<std::wstring>{L"/a/Zürich/", L"/b/模型/"}));

    // Covers Windows line ends, an empty line, backslashes and a last line without an end; three
    // paths must remain.
    folder.write("velmora/Velmora.Path.ini", "C:\\Models\\\r\n\r\n/x/\r\n/y/");
    EXPECT_EQ(VmProjectPathList::read(), (std::vector<std::wstring>{L"C:/Models/", L"/x/", L"/y/"}));
}

TEST(ProjectPathList, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    VelTestFolder folder;
    Env xdg("XDG_CONFIG_HOME", folder.path().c_str());
    std::wstring error;
    ASSERT_TRUE(VmProjectPathList::write({L"/kept/"}, error));
    // Root may write regardless of permission bits, so this part would fail for it.
    if (::geteuid() != 0) {
        ::chmod(folder.file("velmora").c_str(), 0555);
        EXPECT_FALSE(VmProjectPathList::write({L"/new/"}, error));
        EXPECT_NE(error.find(L"Permission denied"), std::wstring::npos) << vmstring2utf8(error);
        ::chmod(folder.file("velmora").c_str(), 0755);
        // The folder is writable again by now, which its cleanup needs too.
        EXPECT_EQ(VmProjectPathList::read(), std::vector<std::wstring>{L"/kept/"});
    }
    // A plain file stands where the configuration home should be, so no folder can be created
    // below it, not even by root.
    const std::string blocker = folder.write("file", "x");
    Env blocked("XDG_CONFIG_HOME", blocker.c_str());
    // Drops the text of the earlier failure, which would otherwise satisfy the last check.
    error.clear();
    EXPECT_FALSE(VmProjectPathList::write({L"/new/"}, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
