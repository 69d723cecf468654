// The plug-in's commands, registered in this order while the library loads, one static registrar a
// row, and their menu and ribbon ids mapped to their names. A refused command (its name taken) is
// deleted and its ids are mapped all the same; nothing thrown leaves a static initialiser.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "designcmd/VmLaunchDebugModeCommand.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

namespace {

using namespace Ostrel;

enum class Table { View, System };

template <class Command>
struct Registrar {
    Registrar(const wchar_t* name, std::initializer_list<int32_t> ids, Table table = Table::View) noexcept
    {
        try {
            VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
            auto command = std::make_unique<Command>();
            const bool taken = table == Table::System ? manager.registerSysCommand(name, command.get())
                                                      : manager.registerCommand(name, command.get());
            if (taken)
                command.release();
            for (const int32_t id : ids)
                manager.mapCommand(id, name);
        } catch (...) {
            // A command that could not be registered is simply missing.
        }
    }
};

// The shell maps the debug-mode id itself.
const Registrar<VmLaunchDebugModeCommand> g_debugMode(VmCommandIds::DebugMode, {}, Table::System);

}  // namespace
