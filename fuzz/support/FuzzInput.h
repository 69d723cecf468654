// Shared by the fuzz targets whose readers take a file: each input is written to a file of this process
// beside the executable (readers of the configuration find their files below the executable's folder).
#pragma once

#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmMessageHook.h"
#include "core/platform/VmPlatformFiles.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

namespace FuzzInput {

// "<name>-<pid><suffix>" in the executable's folder, as a path and as the reader's relative form.
struct File {
    std::string path;
    std::wstring relative;

    File(const char* name, const char* suffix)
    {
        const std::string file = std::string("/") + name + "-" + std::to_string(::getpid()) + suffix;
        path = Ostrel::platform::executableFolder() + file;
        relative.assign(file.begin(), file.end());
    }
    ~File() { ::unlink(path.c_str()); }

    // A new file each time: truncating a file that holds data makes ext4 flush it on close.
    void write(const uint8_t* data, size_t size) const
    {
        ::unlink(path.c_str());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                        static_cast<std::streamsize>(size));
    }
};

// Messages and diagnostic lines of failed reads would only slow the run down.
inline void Quiet()
{
    Ostrel::VmSetMessageHook([](const std::wstring&, const std::wstring&) {});
    Ostrel::VmSetDiagnosticHook([](const std::wstring&) {});
}

}  // namespace FuzzInput
