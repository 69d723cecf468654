// The new-project dialog's template list and its OK checks, over temporary folders.
#include "ui/model/VwNewFileModel.h"

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;

namespace {

// Restores the current folder, which a successful Accept changes.
struct CurrentFolder {
    // Read when the object is made. The tests declare it after their VelTestFolder, so it is
    // destroyed first and the process has left the temporary folder by the time that folder's own
    // destructor runs.
    std::string saved = vmstring2utf8(VmFileUtil::currentDirectory());
    ~CurrentFolder() { (void)::chdir(saved.c_str()); }
};

TEST(ProjectTypeList, LinesFieldsAndNonAsciiNames)
{
    VelTestFolder folder;
    // Fields are split at runs of blanks or tabs, in the order type, name, picture, description.
    // The first line mixes both separators and ends in a carriage return, and the third entry
    // follows a line with non-ASCII text.
    const std::string list = folder.write(
        "types/index.ini", "Design  三维设计\ta.png  Parts-and-assemblies\r\n\n   \nSketch Sketch\nLast Last-Type c.png x\n");
    const std::vector<VwProjectTypeEntry> entries = VwNewFileModel::ReadList(utf82vmtring(list));
    ASSERT_EQ(entries.size(), 3u) << "empty and blank lines are skipped";
    // Pictures are resolved against the folder of the list file, so a.png becomes types/a.png and
    // a missing picture leaves just the folder.
    const std::wstring dir = utf82vmtring(folder.file("types/"));
    EXPECT_EQ(entries[0].type, L"Design");
    EXPECT_EQ(entries[0].name, L"三维设计");
    EXPECT_EQ(entries[0].picture, dir + L"a.png");
    EXPECT_EQ(entries[0].description, L"Parts-and-assemblies") << "no carriage return kept";
    EXPECT_EQ(entries[1].picture, dir) << "a missing field is empty";
    EXPECT_EQ(entries[1].description, L"");
    EXPECT_EQ(entries[2].type, L"Last") << "types after a non-ASCII line are kept";
    // A list that cannot be opened gives no entries and no error.
    EXPECT_TRUE(VwNewFileModel::ReadList(utf82vmtring(folder.file("none.ini"))).empty());
}

TEST(NewProject, CreatesTheFolderEntersItAndCounts)
{
    VelTestFolder folder;
    CurrentFolder restore;
    // The counter outlives a single model and other tests may have raised it, so the expectations
    // are relative to its value here.
    const int counter = VwProjectCounter();
    VwNewFileModel model(utf82vmtring(folder.path()));
    EXPECT_EQ(model.name, L"Project" + std::to_wstring(counter));
    model.name = L"P";
    std::wstring message;
    ASSERT_TRUE(model.Accept(true, message)) << vmstring2utf8(message);
    // Accept rewrites location from the parent folder to the project folder, with a closing
    // separator; the current folder is reported without one.
    EXPECT_EQ(model.location, utf82vmtring(folder.path() + "/P/"));
    EXPECT_EQ(VmFileUtil::currentDirectory(), utf82vmtring(folder.path() + "/P"));
    EXPECT_EQ(VwProjectCounter(), counter + 1);

    // The same with the location ending in a separator, and an existing empty folder.
    VwNewFileModel again(utf82vmtring(folder.path() + "/"));
    // P exists from the first Accept and is still empty, which is allowed. The separator typed at
    // the end must not be doubled in the result.
    again.name = L"P";
    ASSERT_TRUE(again.Accept(true, message));
    EXPECT_EQ(again.location, model.location);
    // Both successful calls raised the counter, and making a model reads it without checking that
    // its location exists.
    EXPECT_EQ(VwNewFileModel(L"/x").name, L"Project" + std::to_wstring(counter + 2));
}

// A location typed as a relative folder must still name the project folder after Accept has made that
// folder the current one.
TEST(NewProject, ARelativeLocationComesBackAbsolute)
{
    VelTestFolder folder;
    CurrentFolder restore;
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    ASSERT_EQ(::mkdir("work", 0777), 0);
    VwNewFileModel model(L"work");
    model.name = L"P";
    std::wstring message;
    ASSERT_TRUE(model.Accept(true, message)) << vmstring2utf8(message);
    // Left relative, the result would be "work/P/", which from the new current folder would mean
    // work/P/work/P/.
    EXPECT_EQ(model.location, utf82vmtring(folder.path() + "/work/P/"));
    EXPECT_EQ(VmFileUtil::currentDirectory(), utf82vmtring(folder.path() + "/work/P"));
}

TEST(NewProject, RefusalsKeepEverything)
{
    VelTestFolder folder;
    CurrentFolder restore;
    // Three obstacles for the cases below: a project folder that is not empty, a plain file with
    // the project's name and a parent folder without write permission.
    folder.write("Held/Held.velm", "<design/>");
    folder.write("plain", "a file");
    folder.makeFolder("locked");
    ::chmod(folder.file("locked").c_str(), 0555);
    struct Case {
        const char* location;
        const wchar_t* name;
        bool typeChosen;
        const wchar_t* message;  // null: a message of its own
    };
    // An empty location stands for the temporary folder itself. The names "." and ".." and names
    // with either slash are refused, the backslash too, although Linux would accept it in a file
    // name.
    const Case cases[] = {
        {"", L"P", false, L"请选择项目类型！"},
        {"/missing/deeper", L"P", true, L"目录不存在，请重新选择目录！"},
        {"", L"", true, nullptr},
        {"", L".", true, nullptr},
        {"", L"..", true, nullptr},
        {"", L"a/b", true, nullptr},
        {"", L"a\\b", true, nullptr},
        {"", L"Held", true, nullptr},
        {"", L"plain", true, nullptr},
        {"/locked", L"P", true, nullptr},
    };
    const int counter = VwProjectCounter();
    for (const Case& c : cases) {
        if (std::string(c.location) == "/locked" && ::geteuid() == 0)
            continue;  // root writes anywhere
        SCOPED_TRACE(testing::Message() << c.location << " " << vmstring2utf8(c.name));
        // "/missing/deeper" is used as it stands; the other locations are appended to the
        // temporary folder.
        const std::wstring location =
            c.location[0] == '/' && std::string(c.location) != "/locked" ? utf82vmtring(c.location)
                                                                         : utf82vmtring(folder.path() + c.location);
        VwNewFileModel model(location);
        model.name = c.name;
        std::wstring message;
        EXPECT_FALSE(model.Accept(c.typeChosen, message));
        if (c.message)
            EXPECT_EQ(message, c.message);
        else
            EXPECT_FALSE(message.empty());
        // A refusal leaves the location as typed, so the user can correct it and try again.
        EXPECT_EQ(model.location, location);
        EXPECT_EQ(VmFileUtil::currentDirectory(), utf82vmtring(restore.saved));
    }
    EXPECT_EQ(VwProjectCounter(), counter);
    ::chmod(folder.file("locked").c_str(), 0755);
}

}  // namespace
