// The project path list reader on any bytes, found where the program looks for it.
#include "core/base/VmProjectPathList.h"

#include "core/platform/VmPlatformFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The configuration home of this process, removed when it ends.
    static const struct Home {
        std::string folder = Ostrel::platform::tempFolder() + "fuzz-paths-" + std::to_string(::getpid());
        Home()
        {
            std::filesystem::create_directories(folder + "/velmora");
            ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        }
        ~Home()
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } home;
    const std::string file = home.folder + "/velmora/Velmora.Path.ini";
    ::unlink(file.c_str());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    for (const std::wstring& line : Ostrel::VmProjectPathList::read())
        (void)line.size();
    return 0;
}
