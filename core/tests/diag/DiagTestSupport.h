// Test helpers for code that changes process-wide state: a temporary folder, and a forked child that
// runs in such a folder with its standard output and error captured, so the test process itself
// never changes its current folder, signal handlers or singletons.
#pragma once

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace DiagTest {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class TempFolder {
public:
    TempFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-diag-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        char resolved[PATH_MAX];
        m_path = made && realpath(made, resolved) ? resolved : std::string();
    }
    ~TempFolder()
    {
        for (const std::string& name : Names())
            unlink((m_path + "/" + name).c_str());
        rmdir(m_path.c_str());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    std::string m_path;
};

struct ChildResult {
    int status = -1;  // as waitpid reports it
    std::string out;
    std::string err;

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// Runs body in a forked child whose current folder is `folder`; the child ends with body's result.
// No core files are written for a child that crashes.
inline ChildResult RunInChild(const std::string& folder, const std::function<int()>& body)
{
    TempFolder capture;
    const std::string outPath = capture.File("out"), errPath = capture.File("err");
    ChildResult result;
    pid_t pid = fork();
    if (pid == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
            chdir(folder.c_str()) != 0)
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
