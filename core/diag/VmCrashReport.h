// The text crash report and the message that tells the user where it is. Everything here may run in
// a signal handler: fixed buffers, plain system calls, no allocation and no locks.
#pragma once

#include "core/diag/VmCrashClock.h"

#include <cstddef>

namespace Ostrel {

class VmCrashReport {
public:
    static constexpr std::size_t kNameSize = 64;

    struct Crash {
        int signal = 0;
        const void* address = nullptr;  // the faulting address; null when the system gave none
        const char* reason = nullptr;   // what ended the program besides the signal, or null
        void* const* frames = nullptr;  // return addresses, innermost first
        int frameCount = 0;
    };

    // "Velmora_" month day "-" hour "-" minute "-" second ".dmp", plain decimals.
    static void FileName(const VmCrashClock::Fields& time, char (&name)[kNameSize]);

    // Creates or empties the file `name` of the current folder for writing; -1 when that fails,
    // also when `name` is a symbolic link.
    static int OpenFile(const char* name);

    // The report text: a title, the signal, the address, the reason and the backtrace.
    static bool WriteText(int fd, const Crash& crash);

    // Writes the report under `name` in the current folder, "OK"/"False" (or why the file could not
    // be created) on standard output, and the message with the report's full path on standard error.
    static void Report(const char* name, const Crash& crash);
};

}  // namespace Ostrel
