/*
 * Checks crash reports piece by piece without crashing: the file name made from local time fields,
 * the clock that turns a UTC time into those fields, the report text, and the step that creates
 * the file and tells the user about it. The clock has to be captured once before it converts, and
 * its results are compared with the system's own conversion. The final test needs a child process
 * because it works on the current folder and on both output streams.
 */
#include "core/diag/VmCrashClock.h"
#include "core/diag/VmCrashReport.h"

#include "DiagTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <execinfo.h>

using namespace Ostrel;
using DiagTest::VelTestFolder;

namespace {

// FileName fills a caller's buffer of kNameSize characters. Returning it as std::string copies the
// text up to its terminating zero before the local buffer goes away.
std::string NameOf(int month, int day, int hour, int minute, int second)
{
    VmCrashClock::Fields time;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    char name[VmCrashReport::kNameSize];
    VmCrashReport::FileName(time, name);
    return name;
}

// Runs the test under a time zone with daylight saving and puts the old one back.
class CrashClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text behind getenv may change once setenv runs, so it is copied into a string before
        // the zone is replaced.
        const char* old = std::getenv("TZ");
        m_hadZone = old != nullptr;
        m_oldZone = old ? old : "";
        // POSIX counts zones west of Greenwich as positive, so CET-1 is one hour ahead of UTC.
        // Local time jumps from 01:59:59 to 03:00:00 in spring and falls back from 02:59:59 to
        // 02:00:00 in autumn.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // localtime_r need not reread TZ by itself, so without this call the expected values could
        // still use the old zone.
        tzset();
    }
    void TearDown() override
    {
        // An unset TZ is not the same as an empty one, so a variable that was absent is removed
        // again.
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_oldZone;
};

}  // namespace

TEST(CrashReport, FileNameIsUnpaddedWithoutYear)
{
    struct Case { int month, day, hour, minute, second; const char* expected; };
    // Month and day run together and a dash precedes the hour: 3 and 7 give 37, 12 and 31 give
    // 1231.
    const Case cases[] = {
        {3, 7, 9, 5, 3, "Velmora_37-9-5-3.dmp"},
        {12, 31, 23, 59, 59, "Velmora_1231-23-59-59.dmp"},
        {1, 1, 0, 0, 0, "Velmora_11-0-0-0.dmp"},
        {10, 10, 10, 10, 10, "Velmora_1010-10-10-10.dmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(c.month, c.day, c.hour, c.minute, c.second), c.expected);
}

TEST_F(CrashClockTest, AgreesWithTheSystemAcrossDaylightSavingChanges)
{
    // 2026-01-15 12:00 UTC; the clock changes on 2026-03-29 and 2026-10-25 and again in 2027.
    const std::time_t captured = 1768478400;
    // One capture in January has to serve all the samples, including those after later clock
    // changes.
    VmCrashClock clock;
    clock.Capture(captured);

    const std::time_t samples[] = {
        captured,
        1774746000 - 1, 1774746000, 1774746000 + 1,  // 2026-03-29 01:00 UTC, the spring change
        1792890000 - 1, 1792890000, 1792890000 + 1,  // 2026-10-25 01:00 UTC, the autumn change
        1798757999,                                  // 2026-12-31 22:59:59 UTC, the last second of the year
        1806721200,                                  // 2027-04-03 (after the 2027 spring change)
        captured + 700 * 86400 - 1,
    };
    // localtime_r counts months from 0 while Fields counts from 1, hence the + 1 below.
    for (std::time_t when : samples) {
        std::tm expected{};
        ASSERT_TRUE(localtime_r(&when, &expected));
        VmCrashClock::Fields fields = clock.ToLocal(when);
        EXPECT_EQ(fields.month, expected.tm_mon + 1) << when;
        EXPECT_EQ(fields.day, expected.tm_mday) << when;
        EXPECT_EQ(fields.hour, expected.tm_hour) << when;
        EXPECT_EQ(fields.minute, expected.tm_min) << when;
        EXPECT_EQ(fields.second, expected.tm_sec) << when;
    }
    // One second after the year-end sample: 23:00 UTC is midnight at UTC+1, so month and day both
    // become 1 and the name starts with 11.
    VmCrashClock::Fields newYear = clock.ToLocal(1798758000);
    EXPECT_EQ(NameOf(newYear.month, newYear.day, newYear.hour, newYear.minute, newYear.second),
              "Velmora_11-0-0-0.dmp");
}

TEST(CrashReport, TextLayout)
{
    VelTestFolder folder;
    const std::string path = folder.file("report");
    void* frames[8];
    VmCrashReport::Crash crash;
    crash.signal = SIGSEGV;
    crash.address = reinterpret_cast<const void*>(0x1234);
    crash.frames = frames;
    // backtrace returns how many of the 8 slots it filled. The report must hold one line for each,
    // which the newline count checks below.
    crash.frameCount = backtrace(frames, 8);

    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(VmCrashReport::WriteText(fd, crash));
    close(fd);
    std::string text = DiagTest::ReadFile(path);
    const std::string head =
        "Velmora crash report\nSignal: 11 (SIGSEGV)\nAddress: 0x0000000000001234\nBacktrace:\n";
    // Stops here on a mismatch, since cutting off the head is meaningful only when the text starts
    // with it.
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text;
    std::string frameLines = text.substr(head.size());
    EXPECT_EQ(std::count(frameLines.begin(), frameLines.end(), '\n'), crash.frameCount);

    // With neither address nor frames set, the address reads unknown and nothing follows the
    // Backtrace line. The Reason line appears here but not in the first report, which set no
    // reason.
    VmCrashReport::Crash abort;
    abort.signal = SIGABRT;
    abort.reason = "uncaught exception of type std::bad_alloc";
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_TRUE(VmCrashReport::WriteText(fd, abort));
    close(fd);
    EXPECT_EQ(DiagTest::ReadFile(path),
              "Velmora crash report\nSignal: 6 (SIGABRT)\nAddress: unknown\n"
              "Reason: uncaught exception of type std::bad_alloc\nBacktrace:\n");
}

TEST(CrashReport, ReplacesAnOldReportButNeverFollowsALink)
{
    VelTestFolder folder;
    folder.write("Velmora_11-0-0-0.dmp", "an older, longer report");
    folder.write("precious", "keep me");
    // The second report name is a link to another file, so a plain open would overwrite that file
    // through it.
    ASSERT_EQ(symlink(folder.file("precious").c_str(), folder.file("Velmora_37-9-5-3.dmp").c_str()), 0);

    auto child = DiagTest::RunInChild(folder, [] {
        VmCrashReport::Crash crash;
        crash.signal = SIGBUS;
        VmCrashReport::Report("Velmora_11-0-0-0.dmp", crash);
        VmCrashReport::Report("Velmora_37-9-5-3.dmp", crash);
        return 0;
    });
    ASSERT_TRUE(child.Exited(0));

    EXPECT_EQ(DiagTest::ReadFile(folder.file("Velmora_11-0-0-0.dmp")),
              "Velmora crash report\nSignal: 7 (SIGBUS)\nAddress: unknown\nBacktrace:\n");
    EXPECT_EQ(DiagTest::ReadFile(folder.file("precious")), "keep me");
    const std::string linked = DiagTest::RealPath(folder) + "/Velmora_37-9-5-3.dmp";
    // ELOOP is the error open gives when told not to follow a link. The first report contributes
    // the OK line, the second the failure.
    EXPECT_EQ(child.out, "OK\nCreate File " + linked + " Failed " + std::to_string(ELOOP) + "\n");

    // The user is told where the report is, also when it could not be written.
    const std::string message = "Oops, Velmora Crashed!\nPlease report a bug to Velmora!\n"
                                "support@velmora.example\n\n";
    const std::string thanks = "\n\nThanks,\nVelmora\n";
    const std::string replaced = DiagTest::RealPath(folder) + "/Velmora_11-0-0-0.dmp";
    EXPECT_EQ(child.err, message + replaced + thanks + message + linked + thanks);
}
