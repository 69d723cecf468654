// The crash handler: when the program dies of a fault, an abort or an uncaught exception, it leaves a
// text crash report named after the local time in the current folder and tells the user where it is.
#pragma once

namespace Ostrel {

class VmDumpHandle {
public:
    // Installs the handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT (on an alternate stack of
    // the calling thread, so a stack overflow is reported too) and for std::terminate. Call it first
    // thing at start-up; calling it again is harmless. After the report the signal is raised again
    // with the system's own action, so core files and the exit status stay as they were.
    static void Setup();
};

}  // namespace Ostrel
