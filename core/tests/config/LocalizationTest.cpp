/*
 * Checks the path from a configuration's StringResource entry through the language file to the
 * texts that VmLocalizationManager hands out. The helpers write both files into temporary folders,
 * load them and return whether both steps succeeded; find then looks a key up. The manager is a
 * singleton, so strings from one test are still there in the next. Tests therefore use keys of
 * their own, or set the shared key "Kept" again before relying on it.
 */
#include "core/config/VmConfigOption.h"
#include "core/config/VmLocalizationManager.h"
#include "core/config/VmXmlFile.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/tests/support/VelTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;
using Ostrel::test::VelTestFolder;
using Ostrel::test::relativeToModule;

namespace {

const std::wstring& find(const char* key)
{
    // Passes on the manager's own reference without a copy, which the test that compares addresses
    // depends on.
    return TSingleton<VmLocalizationManager>::Instance().FindString(key);
}

// Points a configuration at the language file through "StringResource" (as the shipped file does)
// and loads it.
bool loadLanguageFile(const std::string& language, bool backslashes = false)
{
    // Silences the log lines that failing loads produce; the previous hook goes back in before the
    // return.
    VmDiagnosticHook previous = VmSetDiagnosticHook([](const std::wstring&) {});
    VelTestFolder folder;
    // Only the reference inside the file gets backslashes; the path of the configuration file
    // itself keeps "/".
    std::string reference = vmstring2utf8(relativeToModule(language));
    if (backslashes)
        std::replace(reference.begin(), reference.end(), '/', '\\');
    VmConfigOption config;
    config.setConfigFile(relativeToModule(folder.write("Velmora.ini", "StringResource=" + reference + "\n")));
    // The language file is not tried when the configuration fails to load. The result is held in a
    // variable so that the hook can be restored first.
    const bool loaded = config.loadConfigFile() && config.loadStringResource();
    VmSetDiagnosticHook(previous);
    return loaded;
}

// As loadLanguageFile with a file holding xml; null leaves the language file missing.
bool loadLanguage(const char* xml, bool backslashes = false)
{
    VelTestFolder folder;
    // file only names a path here, whereas write creates the file, so a null xml leads to a path
    // with nothing behind it.
    return loadLanguageFile(xml ? folder.write("Language/lang.rxml", xml) : folder.file("nothing.rxml"), backslashes);
}

}  // namespace

TEST(Localization, ReadsTextsBeyondAsciiAndTheLaterOfARepeatedKey)
{
    // The greeting's literal is split before its "e" because the compiler would otherwise take
    // that letter as another digit of the hex escape. The text also holds a second root element,
    // whose strings must not be read.
    ASSERT_TRUE(loadLanguage(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Velmora.Resource>\n"
        "  <String source=\"Repeated\" target=\"first\"/>\n"
        "  <String source=\"Greeting\" target=\"Gr\xC3\xBC\xC3\x9F" "e \xE6\xA8\xA1\xE5\x9E\x8B \xF0\x9F\x98\x80\"/>\n"
        "  <Other source=\"Other\" target=\"ignored\"/>\n"
        "  <String source=\"Repeated\" target=\"second\"/>\n"
        "</Velmora.Resource>\n"
        "<Velmora.Resource><String source=\"Later\" target=\"ignored\"/></Velmora.Resource>\n"));
    EXPECT_EQ(find("Greeting"), L"Gr\u00fc\u00dfe \u6a21\u578b \U0001F600");
    EXPECT_EQ(find("Repeated"), L"second");
    EXPECT_TRUE(find("Other").empty());
    EXPECT_TRUE(find("Later").empty());
}

TEST(Localization, ElementWithoutSourceOrTargetIsSkipped)
{
    // The incomplete elements come first, so reading "AfterThem" shows that they are passed over
    // and do not end the load.
    ASSERT_TRUE(loadLanguage("<Velmora.Resource>"
                             "<String target=\"no key\"/><String source=\"NoText\"/><String/>"
                             "<String source=\"AfterThem\" target=\"read\"/>"
                             "</Velmora.Resource>"));
    EXPECT_EQ(find("AfterThem"), L"read");
    EXPECT_TRUE(find("NoText").empty());
}

TEST(Localization, BadFilesFailAndKeepEarlierStrings)
{
    // Stored directly, so the checks below can tell a failed load that changed nothing from one
    // that replaced the text by "x".
    TSingleton<VmLocalizationManager>::Instance().AddString("Kept", L"earlier");
    EXPECT_FALSE(loadLanguage(nullptr)) << "missing file";
    EXPECT_FALSE(loadLanguage("<Wrong.Root><String source=\"Kept\" target=\"x\"/></Wrong.Root>"));
    // The file ends before the root is closed; the string already seen in it must not be stored.
    EXPECT_FALSE(loadLanguage("<Velmora.Resource><String source=\"Kept\" target=\"x\">"));
    EXPECT_FALSE(loadLanguage(""));
    EXPECT_EQ(find("Kept"), L"earlier");
}

TEST(Localization, WindowsSeparatorsInTheLanguagePathAreAccepted)
{
    EXPECT_TRUE(loadLanguage("<Velmora.Resource><String source=\"Slashed\" target=\"yes\"/></Velmora.Resource>",
                             true));
    EXPECT_EQ(find("Slashed"), L"yes");
}

TEST(Localization, UnknownKeyGivesOneSharedEmptyText)
{
    const std::wstring& first = find("NeverStored");
    EXPECT_TRUE(first.empty());
    // Equal addresses show that both unknown keys share one empty string.
    EXPECT_EQ(&first, &find("AlsoNeverStored"));
}

// Files that must fail without crashing, blocking or reading without end; the earlier strings stay.
TEST(Localization, HostileFilesFailQuickly)
{
    VelTestFolder folder;
    // The opening and closing tags are built apart, so one file can stop at the deepest point and
    // the other can close every element properly.
    std::string deep = "<Velmora.Resource>", closing;
    for (int i = 0; i < 100000; ++i) {
        deep += "<a>";
        closing += "</a>";
    }
    const std::string pipe = folder.file("pipe.rxml");
    // Nothing ever writes to this pipe, so an ordinary blocking open would wait forever.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string huge = folder.write("huge.rxml", "<Velmora.Resource>");
    // truncate extends the file to one byte above the cap without writing its contents, so the
    // test stays quick.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxXmlFileBytes) + 1), 0);
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"100,000 nested elements (700 KB)", folder.write("deep.rxml", deep)},
        {"the same, closed", folder.write("closed.rxml", deep + closing + "</Velmora.Resource>")},
        {"a pipe", pipe},
        {"larger than the cap", huge},
    };
    TSingleton<VmLocalizationManager>::Instance().AddString("Kept", L"earlier");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(loadLanguageFile(c.path));
    }
    // Checked once after all four files, since none of them may touch the stored strings.
    EXPECT_EQ(find("Kept"), L"earlier");
}

TEST(Localization, ByteOrderMarkIsSkipped)
{
    ASSERT_TRUE(loadLanguage("\xEF\xBB\xBF<Velmora.Resource><String source=\"Marked\" target=\"read\"/></Velmora.Resource>"));
    EXPECT_EQ(find("Marked"), L"read");
}
