// A plug-in that registers and maps one command while it loads, as the modelling plug-in does.
#include "mvc/VmCommand.h"
#include "mvc/VmCommandManager.h"

namespace {

using namespace Ostrel;

class PluginCommand : public VmCommand {
public:
    bool execute() override { return true; }
};

struct Registration {
    Registration()
    {
        auto* command = new PluginCommand;
        VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
        if (!manager.registerCommand(L"PluginTestCommand", command))
            delete command;
        manager.mapCommand(45001, L"PluginTestCommand");
    }
} const g_registration;

}  // namespace
