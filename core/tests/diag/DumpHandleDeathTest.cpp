/*
 * Crashes child processes for real and examines what is left: the signal that ended the child, the
 * single report file in its folder, and the text on its output streams. Each child installs the
 * handler before it crashes, while the parent waits and then compares. The handler has to write
 * its report and still let the process die of the original signal, even when standard output is
 * broken.
 */
#include "core/diag/VmDumpHandle.h"

#include "DiagTestSupport.h"
#include "core/tests/support/VelSanitizer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <sys/mman.h>
#include <thread>

using namespace Ostrel;
using DiagTest::VelTestFolder;

namespace {

// Mapped before the fork, so the child faults at the same address that the parent later looks for
// in the report.
void* g_guardPage = nullptr;

// Builds the expected name independently of VmCrashReport, from the system's own local time. Month
// and day have no separator, so 7 March at 09:05:03 gives Velmora_37-9-5-3.dmp.
std::string LocalName(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    return "Velmora_" + std::to_string(local.tm_mon + 1) + std::to_string(local.tm_mday) + "-" +
           std::to_string(local.tm_hour) + "-" + std::to_string(local.tm_min) + "-" +
           std::to_string(local.tm_sec) + ".dmp";
}

struct CrashCase {
    const char* what;
    int signal;
    const char* signalLine;
    std::function<void()> crash;
};

// The volatile parameters keep the compiler from working out 1 / 0 itself, so the division happens
// at run time and raises the signal.
int Divide(volatile int a, volatile int b) { return a / b; }

}  // namespace

TEST(DumpHandleDeathTest, CrashLeavesReportAndDiesOfTheOriginalSignal)
{
    VEL_SKIP_UNDER_SANITIZER("the crash handler and the sanitizers both take the fault signals");
    // A page with no access rights makes the write fault at a known, non-null address.
    g_guardPage = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(g_guardPage, MAP_FAILED);
    // The child inherits this variable, so its value would show up if the report included the
    // environment.
    setenv("VEL_PROBE_SECRET", "environment-must-stay-out", 1);

    const CrashCase cases[] = {
        {"fault", SIGSEGV, "Signal: 11 (SIGSEGV)", [] { *static_cast<volatile int*>(g_guardPage) = 1; }},
        {"divide", SIGFPE, "Signal: 8 (SIGFPE)", [] { std::printf("%d", Divide(1, 0)); }},
        {"abort", SIGABRT, "Signal: 6 (SIGABRT)", [] { std::abort(); }},
        {"exception", SIGABRT, "Signal: 6 (SIGABRT)",
         // Escapes a thread function, so nothing can catch it.
         [] { std::thread([] { throw std::runtime_error("message-must-stay-out"); }).join(); }},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.what);
        VelTestFolder folder;
        // The crash time is known only to lie between the two clock readings. As names have a
        // resolution of one second, every second in that span is tried.
        const std::time_t before = std::time(nullptr);
        auto child = DiagTest::RunInChild(folder, [&c] {
            VmDumpHandle::Setup();
            VmDumpHandle::Setup();  // twice is harmless
            // A crash that fails to end the process reaches the return, and KilledBy then reports
            // false.
            c.crash();
            return 0;
        });
        const std::time_t after = std::time(nullptr);
        EXPECT_TRUE(child.KilledBy(c.signal)) << child.status;

        const std::vector<std::string> names = DiagTest::Names(folder);
        // A second file would mean that one crash was reported twice.
        ASSERT_EQ(names.size(), 1u);
        bool nameInWindow = false;
        for (std::time_t t = before; t <= after; ++t)
            nameInWindow = nameInWindow || names[0] == LocalName(t);
        EXPECT_TRUE(nameInWindow) << names[0];

        const std::string report = DiagTest::ReadFile(folder.file(names[0]));
        EXPECT_EQ(report.rfind("Velmora crash report\n", 0), 0u) << report;
        EXPECT_NE(report.find(std::string(c.signalLine) + "\n"), std::string::npos) << report;
        EXPECT_NE(report.find("Backtrace:\n"), std::string::npos);
        EXPECT_EQ(report.find("environment-must-stay-out"), std::string::npos);
        // The report gives the type of the exception but not its message, which might hold private
        // data.
        EXPECT_EQ(report.find("message-must-stay-out"), std::string::npos);
        if (c.signal == SIGSEGV) {
            char address[32];
            // The address is padded to 16 hex digits, so 0x1000 would read 0x0000000000001000.
            std::snprintf(address, sizeof(address), "Address: 0x%016lx\n",
                          reinterpret_cast<unsigned long>(g_guardPage));
            EXPECT_NE(report.find(address), std::string::npos) << report;
        }
        if (std::string(c.what) == "exception") {
            EXPECT_NE(report.find("Reason: uncaught exception of type std::runtime_error\n"),
                      std::string::npos) << report;
        }

        EXPECT_EQ(child.out, "OK\n");
        EXPECT_EQ(child.err.rfind("Oops, Velmora Crashed!\nPlease report a bug to Velmora!\n", 0), 0u)
            << child.err;
        const std::string path = DiagTest::RealPath(folder) + "/" + names[0];
        EXPECT_NE(child.err.find("\n\n" + path + "\n\nThanks,\nVelmora\n"), std::string::npos) << child.err;
    }
    unsetenv("VEL_PROBE_SECRET");
    munmap(g_guardPage, 4096);
}

TEST(DumpHandleDeathTest, ClosedStandardOutputDoesNotHideTheCrash)
{
    VEL_SKIP_UNDER_SANITIZER("the crash handler and the sanitizers both take the fault signals");
    VelTestFolder folder;
    auto child = DiagTest::RunInChild(folder, [] {
        int pipeEnds[2];
        // With the read end closed, a write to standard output raises SIGPIPE or fails with EPIPE.
        // A child killed by SIGPIPE would fail the SIGSEGV check below.
        if (pipe(pipeEnds) != 0 || close(pipeEnds[0]) != 0 || dup2(pipeEnds[1], STDOUT_FILENO) < 0)
            return 1;
        VmDumpHandle::Setup();
        raise(SIGSEGV);
        return 0;
    });
    EXPECT_TRUE(child.KilledBy(SIGSEGV)) << child.status;
    // The report file and the message on standard error must both survive the failed write.
    EXPECT_EQ(DiagTest::Names(folder).size(), 1u);
    EXPECT_EQ(child.err.rfind("Oops, Velmora Crashed!\n", 0), 0u) << child.err;
}
