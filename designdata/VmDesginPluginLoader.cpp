// Walks the plug-in sections of the configuration and loads each library through the library manager.
#include "designdata/VmDesginPluginLoader.h"

#include "core/config/VmConfigOption.h"
#include "core/dll/VmDllManager.h"
#include "core/dll/VmSplashMessage.h"

#include <memory>

namespace Ostrel {

VmDesginPluginLoader::~VmDesginPluginLoader() {}

void VmDesginPluginLoader::doTask(VmSplashMessage* message)
{
    VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
    VmDllManager& libraries = TSingleton<VmDllManager>::Instance();
    config.loadStringResource();

    for (const wchar_t* section : kPluginSections) {
        // A copy: a plug-in's start-up could touch the configuration while we walk it.
        const VmConfigOption::Options entries = config.getOptions(section);
        for (const auto& entry : entries) {
            auto dll = std::make_unique<VmDllObject>(entry.second);
            if (libraries.registerDll(entry.first, dll.get()))
                dll.release();
            // A failed load is already in the diagnostic log with its reason; the walk goes on.
            libraries.loadDll(entry.first);
            if (message)
                message->SetMessage(L"Loading Plugin: " + entry.second);
        }
    }
}

}  // namespace Ostrel
