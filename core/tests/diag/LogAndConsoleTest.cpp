/*
 * Tests the two text outputs: the log, which writes UTF-8 lines to velmora.log in the current
 * folder, and the debug console, which writes to standard error after a banner. Both keep state
 * for the whole process, so each test uses a fresh child and sees a true first use.
 */
#include "core/diag/VmDebugTools.h"
#include "core/diag/VmLog.h"

#include "DiagTestSupport.h"

#include <gtest/gtest.h>

using namespace Ostrel;
using DiagTest::VelTestFolder;

TEST(Log, TruncatedOnFirstUseThenWrittenLineByLine)
{
    VelTestFolder folder;
    folder.write("velmora.log", "left over from an earlier run\n");
    const std::string logPath = folder.file("velmora.log");

    auto child = DiagTest::RunInChild(folder, [&logPath] {
        VmLog& log = TSingleton<VmLog>::Instance();
        log.Output(L"first");
        // Each line is in the file as soon as Output returns.
        if (DiagTest::ReadFile(logPath) != "first\n")
            return 1;
        // Later lines must still reach the first file, so the log may not look up its relative
        // name again after the folder changes.
        if (chdir("/") != 0)
            return 2;
        log.Output(L"zweite Zeile \u00fc \U0001F600");
        // An empty text still produces a line, which is the bare newline at the end of the
        // expected contents.
        log.Output(L"");
        return &TSingleton<VmLog>::Instance() == &log ? 0 : 3;
    });
    ASSERT_TRUE(child.Exited(0)) << child.status;
    EXPECT_EQ(DiagTest::ReadFile(logPath), "first\nzweite Zeile \xC3\xBC \xF0\x9F\x98\x80\n\n");
}

TEST(Log, DoesNotFollowALinkPlantedInTheFolder)
{
    VelTestFolder folder;
    folder.write("precious", "keep me");
    ASSERT_EQ(symlink(folder.file("precious").c_str(), folder.file("velmora.log").c_str()), 0);

    auto child = DiagTest::RunInChild(folder, [] {
        TSingleton<VmLog>::Instance().Output(L"lost quietly");
        return 0;
    });
    ASSERT_TRUE(child.Exited(0)) << child.status;
    EXPECT_EQ(DiagTest::ReadFile(folder.file("precious")), "keep me");
    // Failing to open the log is silent: the child goes on and prints no error.
    EXPECT_EQ(child.err, "");
}

TEST(DebugConsole, BannerOnceThenLines)
{
    VelTestFolder folder;
    auto child = DiagTest::RunInChild(folder, [] {
        VmDebugTools::Output(L"one");
        VmDebugTools::Output(L"two \u6a21\u578b");
        return 0;
    });
    ASSERT_TRUE(child.Exited(0)) << child.status;

    std::vector<std::string> lines;
    std::istringstream in(child.err);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Four banner lines and two texts. A banner repeated for the second call would make ten.
    ASSERT_EQ(lines.size(), 6u) << child.err;
    const std::string stars(60, '*');
    EXPECT_EQ(lines[0], stars);
    // The line is 60 wide like the rows of stars: 1 + 15 + 21 + 22 + 1.
    EXPECT_EQ(lines[1], "*" + std::string(15, ' ') + "Velmora Console v2010" + std::string(22, ' ') + "*");
    EXPECT_EQ(lines[2].size(), 60u);
    EXPECT_EQ(lines[2].front(), '*');
    EXPECT_EQ(lines[2].back(), '*');
    EXPECT_EQ(lines[3], stars);
    EXPECT_EQ(lines[4], "one");
    EXPECT_EQ(lines[5], "two \xE6\xA8\xA1\xE5\x9E\x8B");
    EXPECT_EQ(child.out, "");
}
