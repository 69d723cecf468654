// Runs the commands of the command manager: by name or by mapped id, view commands in a view
// context and system commands without one, and sets the state of their menu and ribbon items.
// A command's editor becomes the running editor of the context's view. Every call answers true
// when it handled the request. Reach it as TSingleton<VmCommandRoute>::Instance().
#pragma once

#include <cstdint>
#include <string>

#include "core/base/TSingleton.h"

namespace Ostrel {

class VmCommand;
class VmCommandUI;
class VmViewContext;

class VmCommandRoute {
public:
    // A disabled command, a view command without a context, or an editor command whose editor does
    // not start answers false.
    bool executeCommand(const std::wstring& name, VmViewContext* context);
    bool onCommand(int32_t id, VmViewContext* context);
    // False for a null item or an id without a registered command.
    bool onUpdateCommandUI(int32_t id, VmCommandUI* ui, VmViewContext* context);
    // True when the id is mapped to a registered view command.
    bool findCommand(int32_t id) const;

    bool onSysCommand(int32_t id);
    bool onUpdateSysCommand(int32_t id, VmCommandUI* ui);
    bool findSysCommand(int32_t id) const;

private:
    static bool run(VmCommand* command, VmViewContext* context);
    static bool updateUI(VmCommand* command, VmCommandUI* ui, VmViewContext* context);
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmCommandRoute);
