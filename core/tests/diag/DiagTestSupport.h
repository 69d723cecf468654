// Test helpers for code that changes process-wide state: a forked child that runs in a given folder
// with its standard output and error captured, so the test process itself never changes its current
// folder, signal handlers or singletons.
#pragma once

#include "core/platform/VmPlatformFiles.h"
#include "core/tests/support/VelTestFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace DiagTest {

using Ostrel::test::VelTestFolder;

inline std::string ReadFile(const std::string& path)
{
    std::string contents, error;
    Ostrel::platform::readFile(path, contents, error);
    return contents;
}

// The folder as the system names it once links are resolved, which is what getcwd reports.
inline std::string RealPath(const VelTestFolder& folder)
{
    char resolved[PATH_MAX];
    return realpath(folder.path().c_str(), resolved) ? resolved : folder.path();
}

inline std::vector<std::string> Names(const VelTestFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    return names;
}

struct ChildResult {
    int status = -1;  // as waitpid reports it
    std::string out;
    std::string err;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// Runs body in a forked child whose current folder is `folder`; the child ends with body's result.
// No core files are written for a child that crashes.
inline ChildResult RunInChild(const VelTestFolder& folder, const std::function<int()>& body)
{
    VelTestFolder capture;
    const std::string outPath = capture.file("out"), errPath = capture.file("err");
    ChildResult result;
    pid_t pid = fork();
    if (pid == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
            chdir(folder.path().c_str()) != 0)
            _exit(120);
        _exit(body());
    }
    while (pid > 0 && waitpid(pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

}  // namespace DiagTest
