// The start-up task that loads the language strings and then every plug-in library that the
// configuration names, section by section. Loading is all it does: each plug-in's static initialisers
// register its objects in the process-wide registries.
#pragma once

#include "core/dll/VmSplashCallback.h"

namespace Ostrel {

class VmDesginPluginLoader : public VmSplashCallback {
public:
    // The plug-in sections of the configuration, in the order they load.
    static constexpr const wchar_t* kPluginSections[] = {L"PlatformPlugins", L"BusinessPlugins",
                                                        L"DataExchangePlugins"};

    VmDesginPluginLoader() {}
    VmDesginPluginLoader(const VmDesginPluginLoader&) {}
    ~VmDesginPluginLoader() override;

    // Within a section, keys load in ascending order; a key already registered keeps its first library;
    // a library that fails to load is logged with the loader's reason and the walk goes on. With a
    // message sink, one "Loading Plugin: <value>" text per entry follows its load attempt.
    void doTask(VmSplashMessage* message) override;
};

}  // namespace Ostrel
