// Velmora's start-up without the user interface: configuration, language strings and plug-ins, then a
// short report of what loaded.
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/config/VmConfigOption.h"
#include "core/diag/VmDumpHandle.h"
#include "core/dll/VmDllManager.h"
#include "designdata/VmDesginPluginLoader.h"

#include <cstdio>

using namespace Ostrel;

namespace {

void print(const std::wstring& line)
{
    std::printf("%s\n", vmstring2utf8(line).c_str());
}

// Each test leans on the one before it: a key nobody registered has no object to ask, and the load
// state belongs to this entry only if the registered file matches its own. Only the last outcome
// adds to loaded, which main keeps as a running total.
std::wstring pluginState(const std::wstring& key, const std::wstring& file, int& loaded)
{
    const VmDllObject* dll = TSingleton<VmDllManager>::Instance().findDll(key);
    if (!dll)
        return L"not registered";
    if (dll->fileName() != file)
        return L"skipped, the key already names " + dll->fileName();
    if (!dll->isLoaded())
        return L"not loaded: " + dll->lastError();
    ++loaded;
    return L"loaded";
}

}  // namespace

int main()
{
    VmDumpHandle::Setup();

    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    config.setProductId(2);
    config.setProjectTypePath(L"/../Data/CAD/");
    const bool configured = config.loadConfigFile();

    VmDesginPluginLoader().doTask(nullptr);

    print(L"Velmora start-up");
    print(L"  configuration " + VmFileUtil::moduleDirectory() + config.getConfigFile() +
          (configured ? L": read" : L": not read, defaults in use"));
    int loaded = 0;
    int configuredPlugins = 0;
    // Walks the loader's own section list, so an entry is reported even when nothing was
    // registered for it.
    for (const wchar_t* section : VmDesginPluginLoader::kPluginSections) {
        for (const auto& entry : config.getOptions(section)) {
            ++configuredPlugins;
            print(L"  [" + std::wstring(section) + L"] " + entry.first + L"=" + entry.second + L": " +
                  pluginState(entry.first, entry.second, loaded));
        }
    }
    // An entry adds one to the second figure and at most one to the first; the same key and file
    // listed in two sections counts twice in both.
    print(L"  " + std::to_wstring(loaded) + L" of " + std::to_wstring(configuredPlugins) + L" plug-ins loaded");
    // The exit code is 0 whatever loaded, so a caller has to read the printed lines.
    return 0;
}
