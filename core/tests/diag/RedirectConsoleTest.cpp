/*
 * Runs real programs through the console class and records what it reports. StartChildProcess
 * launches a command, the callbacks deliver its start, output, errors and end, and
 * TerminateChildProcess stops it and leaves the console ready for another. Output callbacks arrive
 * on a reader thread, so the recorder guards its state with a mutex and the tests wait on a
 * condition. The subclasses call TerminateChildProcess from within callbacks, where waiting for
 * their own thread would hang.
 */
#include "core/diag/VmRedirectConsole.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>

using namespace Ostrel;

namespace {

// Records every callback; the waits only guard against a hang, no result depends on them.
class Recorder : public VmRedirectConsole {
public:
    // The child must be stopped here and not just in the base destructor. By then the strings and
    // the mutex would be gone, and callbacks no longer reach this class.
    ~Recorder() override { TerminateChildProcess(); }

    std::wstring Out() const { std::lock_guard<std::mutex> lock(m_mutex); return m_out; }
    std::wstring Err() const { std::lock_guard<std::mutex> lock(m_mutex); return m_err; }
    std::wstring Started() const { std::lock_guard<std::mutex> lock(m_mutex); return m_started; }
    int Terminations() const { std::lock_guard<std::mutex> lock(m_mutex); return m_terminations; }

    bool WaitForTermination() { return WaitFor([this] { return m_terminations > 0; }); }
    // Output may arrive in pieces, so this searches the text gathered so far instead of a single
    // callback.
    bool WaitForOut(const std::wstring& text)
    {
        return WaitFor([&] { return m_out.find(text) != std::wstring::npos; });
    }

protected:
    void OnChildStarted(const wchar_t* commandLine) override
    {
        Update([&] { m_started += commandLine; });
    }
    void OnChildStdOutWrite(const wchar_t* text) override { Update([&] { m_out += text; }); }
    void OnChildStdErrWrite(const wchar_t* text) override { Update([&] { m_err += text; }); }
    void OnChildTerminate() override { Update([&] { ++m_terminations; }); }

private:
    // The change is made under the lock, which is released again before this returns. A subclass
    // can therefore call TerminateChildProcess afterwards, although that may lead to
    // OnChildTerminate taking the same mutex.
    template <class F>
    void Update(F f)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            f();
        }
        m_changed.notify_all();
    }
    // The condition is tested before waiting, so an event that has already happened is not missed.
    // The result is false if it still does not hold after 30 seconds.
    template <class F>
    bool WaitFor(F done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), done);
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::wstring m_out, m_err, m_started;
    // A count rather than a flag, so that a termination reported twice is noticed.
    int m_terminations = 0;
};

// Stops its own child from inside the output callback, on the reader thread.
class StopOnFirstOutput : public Recorder {
protected:
    // The text is recorded first, then the stop is requested from the thread that delivers the
    // output.
    void OnChildStdOutWrite(const wchar_t* text) override
    {
        Recorder::OnChildStdOutWrite(text);
        TerminateChildProcess();
    }
};

// Gives up on its child as soon as it hears that the child started.
class StopWhenStarted : public Recorder {
protected:
    void OnChildStarted(const wchar_t* commandLine) override
    {
        Recorder::OnChildStarted(commandLine);
        TerminateChildProcess();
    }
};

}  // namespace

TEST(RedirectConsole, CommandThatCannotStartIsReported)
{
    // A missing program, an empty command and one of blanks fail alike: the message repeats the
    // command unchanged through the output callback, and neither start nor termination is
    // reported.
    const wchar_t* commands[] = {L"velmora-no-such-command --flag \"a b\"", L"", L"   "};
    for (const wchar_t* command : commands) {
        Recorder console;
        EXPECT_EQ(console.StartChildProcess(command, 0), 0);
        EXPECT_EQ(console.Out(), L"Unable to start " + std::wstring(command) + L"\n");
        EXPECT_EQ(console.Started(), L"");
        EXPECT_EQ(console.Terminations(), 0);
        EXPECT_FALSE(console.IsChildRunning());
        console.TerminateChildProcess();
    }
}

TEST(RedirectConsole, ReadsOutputAndErrorOfAChildWithoutAShell)
{
    struct Case { std::wstring command, out, err; };
    // printf reuses its format for each of the five arguments, and the empty pair of quotes counts
    // as one, which gives the two bars in a row. In the last case the leading x puts each two-byte
    // character at an odd offset, so bytes 255 and 256 belong to one character and its first half
    // must be kept for the next read.
    const Case cases[] = {
        {L"echo hello world", L"hello world\n", L""},
        // Quotes group blanks and \" is a quote; $HOME and ; reach printf untouched.
        {L"printf \"%s|\" a \"b  c\" \\\"q\\\" \"\" $HOME;", L"a|b  c|\"q\"||$HOME;|", L""},
        {L"sh -c \"echo oops >&2; exit 3\"", L"", L"oops\n"},
        // 1 + 300 two-byte characters: a character straddles the reads of 256 bytes.
        {L"sh -c \"printf 'x'; for i in $(seq 300); do printf '\u00e9'; done\"",
         L"x" + std::wstring(300, L'\u00e9'), L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command.begin(), c.command.end()));
        Recorder console;
        ASSERT_EQ(console.StartChildProcess(c.command.c_str(), 1), 1);
        EXPECT_EQ(console.Started(), c.command);
        ASSERT_TRUE(console.WaitForTermination());
        // Termination is reported after the last output.
        EXPECT_EQ(console.Out(), c.out);
        EXPECT_EQ(console.Err(), c.err);
        EXPECT_FALSE(console.IsChildRunning());
        // Cleaning up after a child that ended by itself must not report a second termination.
        console.TerminateChildProcess();
        EXPECT_EQ(console.Terminations(), 1);
    }
}

TEST(RedirectConsole, RoundTripThroughCatAndTerminateTwice)
{
    Recorder console;
    ASSERT_EQ(console.StartChildProcess(L"cat", 0), 1);
    EXPECT_TRUE(console.IsChildRunning());
    // The refused start is reported as output but leaves cat running, as the round trip below
    // shows.
    EXPECT_EQ(console.StartChildProcess(L"echo second", 0), 0);  // one child at a time
    EXPECT_EQ(console.Out(), L"Unable to start echo second\n");

    console.WriteChildStdIn(L"ping \u00fc \U0001F600\n");
    console.WriteChildStdIn(L"");
    // cat returns what it reads, so this covers the conversion to UTF-8 and back, including a
    // character outside the 16-bit range.
    ASSERT_TRUE(console.WaitForOut(L"ping \u00fc \U0001F600\n"));

    console.TerminateChildProcess();
    EXPECT_FALSE(console.IsChildRunning());
    EXPECT_EQ(console.Terminations(), 1);
    console.TerminateChildProcess();
    // After termination there is no child to write to, and the call has no effect.
    console.WriteChildStdIn(L"after the end");
    EXPECT_EQ(console.Terminations(), 1);

    // The console can run the next child.
    ASSERT_EQ(console.StartChildProcess(L"echo again", 0), 1);
    ASSERT_TRUE(console.WaitForOut(L"again\n"));
}

TEST(RedirectConsole, TerminatingOneConsoleLeavesAnotherRunning)
{
    Recorder first, second;
    ASSERT_EQ(first.StartChildProcess(L"cat", 0), 1);
    ASSERT_EQ(second.StartChildProcess(L"cat", 0), 1);
    first.TerminateChildProcess();
    EXPECT_FALSE(first.IsChildRunning());
    EXPECT_TRUE(second.IsChildRunning());
    // An answer from cat proves that the second child and both of its pipes still work.
    second.WriteChildStdIn(L"still here\n");
    EXPECT_TRUE(second.WaitForOut(L"still here\n"));
    EXPECT_EQ(second.Terminations(), 0);
}

TEST(RedirectConsole, ChildInheritsOnlyTheStandardStreams)
{
    // A descriptor without close-on-exec survives exec, so it would be listed by ls unless the
    // console closes it in the child.
    int leaked = open("/dev/null", O_RDONLY);  // deliberately without close-on-exec
    ASSERT_GE(leaked, 0);
    Recorder console;
    ASSERT_EQ(console.StartChildProcess(L"ls /proc/self/fd", 0), 1);
    ASSERT_TRUE(console.WaitForTermination());
    close(leaked);
    EXPECT_EQ(console.Out(), L"0\n1\n2\n3\n");  // 3 is the folder ls itself reads
}

TEST(RedirectConsole, WritingToAChildThatIsGoneIsHarmless)
{
    Recorder console;
    ASSERT_EQ(console.StartChildProcess(L"true", 0), 1);
    ASSERT_TRUE(console.WaitForTermination());
    // The text is larger than a Linux pipe normally holds, and nobody reads it. Writing to a pipe
    // without a reader raises SIGPIPE, which by default would end the whole test program.
    console.WriteChildStdIn(std::wstring(100000, L'x').c_str());  // no SIGPIPE
    EXPECT_FALSE(console.IsChildRunning());
}

TEST(RedirectConsole, CallbackMayTerminateItsOwnConsole)
{
    StopOnFirstOutput console;
    // yes prints without end, so its termination can come only from the callback's request.
    ASSERT_EQ(console.StartChildProcess(L"yes", 0), 1);
    ASSERT_TRUE(console.WaitForTermination());
    EXPECT_TRUE(console.IsChildRunning());  // only asked to stop; the owner finishes
    console.TerminateChildProcess();
    EXPECT_FALSE(console.IsChildRunning());
    EXPECT_EQ(console.Terminations(), 1);
}

TEST(RedirectConsole, StartedCallbackMayTerminateTheChild)
{
    StopWhenStarted console;
    // The start still counts as successful, though the callback has stopped the child before the
    // call returns.
    ASSERT_EQ(console.StartChildProcess(L"cat", 0), 1);
    EXPECT_EQ(console.Started(), L"cat");
    EXPECT_FALSE(console.IsChildRunning());
    EXPECT_EQ(console.Terminations(), 1);
    console.TerminateChildProcess();
    EXPECT_EQ(console.Terminations(), 1);
}

TEST(RedirectConsole, DestroyingThroughTheBaseStopsARunningChild)
{
    std::unique_ptr<VmRedirectConsole> console = std::make_unique<Recorder>();
    ASSERT_EQ(console->StartChildProcess(L"sleep 1000", 0), 1);
    EXPECT_TRUE(console->IsChildRunning());
    // Runs the Recorder destructor through the base pointer. The child would sleep for 1000
    // seconds, so waiting for its natural end would stall the test.
    console.reset();
}
