#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDesginPluginLoader.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

namespace DesignCmdTest {

using namespace Ostrel;

bool LoadPlugins()
{
    // Named with a folder: a sanitizer's dlopen does not search the program's run path.
    static const bool loaded = [] {
        VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
        for (const wchar_t* section : VmDesginPluginLoader::kPluginSections)
            config.getOptions(section).clear();
        config.getOptions(L"PlatformPlugins")[L"GeomBuilder"] = L"./libVelGeomBuilder.so";
        config.getOptions(L"PlatformPlugins")[L"EntityBuilder"] = L"./libVelEntityBuilder.so";
        config.getOptions(L"BusinessPlugins")[L"DesignCmd"] = L"./libVelDesignCmd.so";
        VmDesginPluginLoader().doTask(nullptr);
        return TSingleton<VrEntityFactory>::Instance().FindBuilder(L"VrBoxEntityBuilder") != nullptr &&
               TSingleton<VmCommandManager>::Instance().findSysCommand(VmCommandIds::DebugMode) != nullptr;
    }();
    return loaded;
}

}  // namespace DesignCmdTest
