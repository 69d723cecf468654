// The real plug-ins in a test program, loaded as the program loads them: named in the configuration's
// plug-in sections and walked by the plug-in loader, so their static initialisers fill the
// process-wide registries (entity factory, builder factory, command manager).
//
//   ASSERT_TRUE(DesignTest::LoadRealPlugins());                          // the two builder plug-ins
//   ASSERT_TRUE(DesignTest::LoadRealPlugins({L"libVelDesignCmd.so"}));   // and a further module
//
// The test's CMakeLists must make its executable depend on the plug-in targets it names, e.g.
//   add_dependencies(<test target> VelGeomBuilder VelEntityBuilder)
// since nothing links against a plug-in.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/base/TSingleton.h"
#include "core/config/VmConfigOption.h"
#include "core/dll/VmDllManager.h"
#include "core/dll/VmDllObject.h"
#include "designdata/VmDesginPluginLoader.h"

namespace DesignTest {

// Loads libVelGeomBuilder.so and libVelEntityBuilder.so (section "PlatformPlugins", under the keys
// the shipped configuration uses) and then the extra modules in the given order (section
// "BusinessPlugins", each under its file name as key). A bare file name is named "./<name>": the
// library manager resolves that against the test program's folder, where the build puts the
// plug-ins, while a sanitizer's dlopen would not search the program's run path for a bare name.
//
// Each library loads once per process; a later call loads only modules not loaded yet. The plug-in
// sections of the process-wide configuration are replaced by the named modules; other sections stay.
// True when every named library is loaded; a failure is in the diagnostic log with the loader's
// reason, and a later call tries that library again.
inline bool LoadRealPlugins(const std::vector<std::wstring>& extraModules = {})
{
    using namespace Ostrel;
    struct Module {
        const wchar_t* section;
        std::wstring key;
        std::wstring file;
    };
    std::vector<Module> modules = {{L"PlatformPlugins", L"GeomBuilder", L"libVelGeomBuilder.so"},
                                   {L"PlatformPlugins", L"EntityBuilder", L"libVelEntityBuilder.so"}};
    for (const std::wstring& file : extraModules)
        modules.push_back({L"BusinessPlugins", file, file});

    static std::set<std::wstring> loaded;
    bool missing = false;
    for (const Module& module : modules)
        missing = missing || !loaded.count(module.key);
    if (!missing)
        return true;

    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    for (const wchar_t* section : VmDesginPluginLoader::kPluginSections)
        config.getOptions(section).clear();
    for (const Module& module : modules)
        config.getOptions(module.section)[module.key] =
            module.file.find(L'/') == std::wstring::npos ? L"./" + module.file : module.file;
    VmDesginPluginLoader().doTask(nullptr);

    bool all = true;
    for (const Module& module : modules) {
        const VmDllObject* dll = TSingleton<VmDllManager>::Instance().findDll(module.key);
        if (dll && dll->isLoaded())
            loaded.insert(module.key);
        else
            all = false;
    }
    return all;
}

}  // namespace DesignTest
