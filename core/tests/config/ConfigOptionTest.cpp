/*
 * Checks how VmConfigOption reads its configuration file into sections of options and how it
 * reports a file it cannot read. Most tests write a file into a temporary folder, hand its path to
 * setConfigFile in the form relative to the executable's folder, load it and compare the sections.
 * Options live in the object and pile up over several loads, whereas the texts that
 * loadStringResource reads go into a manager shared by the whole process.
 */
#include "core/config/VmConfigOption.h"
#include "core/config/VmLocalizationManager.h"
#include "core/platform/VmMessageHook.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;
using Ostrel::test::relativeToModule;

namespace {

using Sections = std::map<std::wstring, VmConfigOption::Options>;

// Captures message boxes and keeps diagnostic lines off the test output.
struct MessageCapture {
    MessageCapture()
    {
        // The hook holds a pointer to this object, so the object must stay in place until the
        // destructor has taken the hook out.
        VmSetMessageHook([this](const std::wstring& text, const std::wstring&) { messages.push_back(text); });
        VmSetDiagnosticHook([this](const std::wstring& line) { log.push_back(line); });
    }
    ~MessageCapture()
    {
        // An empty hook brings back the default output; a hook installed before the capture is not
        // restored.
        VmSetMessageHook(VmMessageHook());
        VmSetDiagnosticHook(VmDiagnosticHook());
    }
    std::vector<std::wstring> messages;
    std::vector<std::wstring> log;
};

// Every line of the reader's rules, each with what it must store (see the expectation below).
const char* const kLines[] = {
    "key = value",
    "a=b=c",
    "=empty key",
    "novalue=",
    "# comment=1",
    " #notcomment=1",
    "no equals sign",
    "",
    "[Tools]",
    "x=1",
    "[broken",
    "[half=open",
    "StringResource=/elsewhere.rxml",
    "[]",
    "back=home",
    "[ Spaced ]",
    "k=v",
    "[Tools]",
    "y=2",
    "x=3",
    "\tlast=no line end after me",
};

// A line splits at its first "=", and spaces stay: "a=b=c" gives a with "b=c". "#" starts a
// comment only as the very first character. "[broken" is dropped, but "[half=open" has no closing
// bracket and an "=", so it is an option. "[]" leads back to Default, which is why "back" lands
// there. The second [Tools] continues the first, and its x=3 replaces x=1.
const Sections kExpected = {
    {L"Default", {{L"key ", L" value"}, {L"a", L"b=c"}, {L"", L"empty key"}, {L"novalue", L""},
                  {L" #notcomment", L"1"}, {L"back", L"home"}}},
    {L"Tools", {{L"x", L"3"}, {L"[half", L"open"}, {L"StringResource", L"/elsewhere.rxml"}, {L"y", L"2"},
                {L"\tlast", L"no line end after me"}}},
    {L" Spaced ", {{L"k", L"v"}}},
};

std::string joinLines(const char* lineEnd)
{
    std::string text;
    for (const char* line : kLines)
        text += std::string(line) + lineEnd;
    // Cuts off the last line end, one or two characters, so that the final line must be read
    // without one.
    return text.substr(0, text.size() - std::string(lineEnd).size());
}

}  // namespace

TEST(ConfigOption, ReadsEveryKindOfLineWithUnixAndWindowsLineEnds)
{
    for (const char* lineEnd : {"\n", "\r\n"}) {
        VelTestFolder folder;
        VmConfigOption config;
        config.setConfigFile(relativeToModule(folder.write("Velmora.ini", joinLines(lineEnd))));
        // Taken before the load, to show afterwards that StringResource inside [Tools] is stored
        // as a plain option and leaves the language file alone.
        const std::wstring language = config.getStringResourceFile();
        ASSERT_TRUE(config.loadConfigFile());
        for (const auto& section : kExpected)
            EXPECT_EQ(config.getOptions(section.first), section.second) << vmstring2utf8(section.first);
        EXPECT_TRUE(config.getOptions(L"Missing").empty());
        EXPECT_EQ(language, config.getStringResourceFile()) << "StringResource outside Default has no effect";
    }
}

TEST(ConfigOption, LoadingAgainMergesAndDefaultsAreThoseOfTheDesign)
{
    VmConfigOption config;
    // These are the values before any load, so they apply when a file does not mention them.
    EXPECT_EQ(config.getConfigFile(), L"/../Data/Velmora.ini");
    EXPECT_EQ(config.getStringResourceFile(), L"/../Data/Language/velmora.res.enu.rxml");
    EXPECT_EQ(config.getProjectTypePath(), L"/../Data/Types/");
    EXPECT_EQ(config.getProjectIndexFile(), L"index.ini");
    EXPECT_EQ(config.getProductId(), 0);

    VelTestFolder folder;
    config.setConfigFile(relativeToModule(folder.write("one.ini", "[P]\na=1\nb=2\n")));
    ASSERT_TRUE(config.loadConfigFile());
    config.setConfigFile(relativeToModule(folder.write("two.ini", "[P]\nb=3\nc=4")));
    ASSERT_TRUE(config.loadConfigFile());
    // Section P keeps a from the first file, takes b=3 over b=2 and gains c.
    EXPECT_EQ(config.getOptions(L"P"), (VmConfigOption::Options{{L"a", L"1"}, {L"b", L"3"}, {L"c", L"4"}}));
}

TEST(ConfigOption, FileThatCannotBeReadIsAFailedLoadWithOptionsUnchanged)
{
    VelTestFolder folder;
    folder.makeFolder("folder.ini");
    const std::string locked = folder.write("locked.ini", "[P]\nnew=1\n");
    ::chmod(locked.c_str(), 0);
    struct Case { const char* name; std::string path; };
    const Case cases[] = {
        {"missing file", folder.file("missing.ini")},
        {"folder in its place", folder.file("folder.ini")},
        {"no read right", locked},
    };
    for (const Case& c : cases) {
        // Permission bits do not stop root, so this case would load and fail the test.
        if (std::string(c.name) == "no read right" && ::geteuid() == 0)
            continue;  // root reads everything
        // A new capture for each case, so the counts below belong to one load only.
        MessageCapture capture;
        VmConfigOption config;
        // getOptions returns a reference, so this writes into the configuration itself and gives
        // the failed load something to spoil.
        config.getOptions(L"P")[L"old"] = L"kept";
        config.setConfigFile(relativeToModule(c.path));
        EXPECT_FALSE(config.loadConfigFile()) << c.name;
        // The user sees exactly one message, and the diagnostic log gets exactly one line as well.
        EXPECT_EQ(capture.messages, std::vector<std::wstring>{L"Failed to open config file."}) << c.name;
        EXPECT_EQ(capture.log.size(), 1u) << c.name;
        EXPECT_EQ(config.getOptions(L"P"), (VmConfigOption::Options{{L"old", L"kept"}})) << c.name;
    }
}

TEST(ConfigOption, ShippedConfigurationNamesTheLanguageFileAndThePlugins)
{
    VmConfigOption config;
    // No setConfigFile call here: the default path must lead to the shipped file from the
    // executable's folder.
    ASSERT_TRUE(config.loadConfigFile());
    EXPECT_EQ(config.getStringResourceFile(), L"/../Data/Language/velmora.res.enu.rxml");
    EXPECT_EQ(config.getOptions(L"PlatformPlugins").count(L"GeomBuilder"), 1u);
    EXPECT_TRUE(config.loadStringResource());
    EXPECT_FALSE(TSingleton<VmLocalizationManager>::Instance().FindString("LoadPlugins").empty());
}

// Editors on other systems start UTF-8 files with a byte-order mark; it must not become part of the
// first line, whether that is a section header or a key.
TEST(ConfigOption, ByteOrderMarkIsSkipped)
{
    VelTestFolder folder;
    VmConfigOption config;
    // If the mark stayed, the line would not begin with "[", no section would open and x would end
    // up in Default.
    config.setConfigFile(relativeToModule(folder.write("section.ini", "\xEF\xBB\xBF[Tools]\nx=1\n")));
    ASSERT_TRUE(config.loadConfigFile());
    EXPECT_EQ(config.getOptions(L"Tools"), (VmConfigOption::Options{{L"x", L"1"}}));
    // Here the mark would become part of the key, StringResource would not be recognised and the
    // default language file would remain.
    config.setConfigFile(relativeToModule(folder.write("key.ini", "\xEF\xBB\xBFStringResource=/bom.rxml\n")));
    ASSERT_TRUE(config.loadConfigFile());
    EXPECT_EQ(config.getStringResourceFile(), L"/bom.rxml");
}
