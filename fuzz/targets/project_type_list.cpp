// The new-project dialog's template list reader on any bytes: lines, fields and UTF-8 of a list file.
#include "ui/model/VwNewFileModel.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmPlatformFiles.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string file =
        Ostrel::platform::tempFolder() + "fuzz-types-" + std::to_string(::getpid()) + ".ini";
    ::unlink(file.c_str());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    for (const VwProjectTypeEntry& entry : VwNewFileModel::ReadList(Ostrel::utf82vmtring(file)))
        (void)entry.picture.size();
    ::unlink(file.c_str());
    return 0;
}
