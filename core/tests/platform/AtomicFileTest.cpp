// The atomic save's failure paths that the B-rep saving table does not reach: the content cannot be
// made, the target is no file, the folder is missing. Nothing is created or left behind.
#include "core/platform/VmAtomicFile.h"
#include "core/platform/VmPlatformFiles.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

namespace {

std::string Read(const std::string& path)
{
    std::string contents, error;
    platform::readFile(path, contents, error);
    return contents;
}

}  // namespace

TEST(AtomicFile, FailuresLeaveTheFolderAsItWas)
{
    const platform::FileWriter good = [](std::ostream& out) { return static_cast<bool>(out << "new"); };
    struct Case {
        const char* what;
        const char* name;
        platform::FileWriter write;
    };
    const Case cases[] = {
        {"the writer gives up", "a.txt", [](std::ostream& out) { return !(out << "partial"); }},
        {"the writer throws", "a.txt", [](std::ostream&) -> bool { throw std::runtime_error("no"); }},
        {"the target is a folder", "folder", good},
        {"the folder is missing", "missing/a.txt", good},
        {"no name", "", good},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VelTestFolder folder;
        folder.write("a.txt", "old");
        folder.makeFolder("folder");
        std::string error;
        EXPECT_FALSE(platform::writeFileAtomically(*c.name ? folder.file(c.name) : "", c.write, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
        EXPECT_EQ(Read(folder.file("a.txt")), "old");
    }
}

// A link to a file that does not exist yet: the file is made where the link points.
TEST(AtomicFile, DanglingLinkGetsItsTarget)
{
    VelTestFolder folder;
    std::filesystem::create_symlink("made.txt", folder.file("link.txt"));
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(folder.file("link.txt"),
                                              [](std::ostream& out) { return static_cast<bool>(out << "new"); },
                                              error))
        << error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("link.txt")));
    EXPECT_EQ(Read(folder.file("made.txt")), "new");
}
