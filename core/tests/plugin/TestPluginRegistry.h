// What the test plug-ins record when they load: each appends "<name>;" to one string of VelCore's
// process-wide language table, so a test reads, from its own side, which plug-ins loaded and in what order.
#pragma once

#include "core/base/TSingleton.h"
#include "core/config/VmLocalizationManager.h"

#include <string>

namespace Ostrel::test {

constexpr const char* kTestPluginOrderKey = "VelTestPluginOrder";

inline std::wstring loadedTestPlugins()
{
    return TSingleton<VmLocalizationManager>::Instance().FindString(kTestPluginOrderKey);
}

}  // namespace Ostrel::test
