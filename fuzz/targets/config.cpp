// The configuration reader: sections, key=value lines and comments in any bytes.
#include "core/config/VmConfigOption.h"
#include "fuzz/support/FuzzInput.h"

// Rewrites one .ini file with each input and loads it through a fresh VmConfigOption; only when
// the load succeeds are three sections' options fetched, the one with an empty name included.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput::File file("fuzz-config", ".ini");
    static const bool quiet = (FuzzInput::Quiet(), true);
    (void)quiet;
    file.write(data, size);
    Ostrel::VmConfigOption config;
    config.setConfigFile(file.relative);
    if (config.loadConfigFile()) {
        for (const wchar_t* section : {L"Default", L"Plugins", L""})
            config.getOptions(section).size();
    }
    return 0;
}
