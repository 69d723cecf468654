// The default user-interface state of a command.
#include "mvc/VmCommand.h"

#include "mvc/VmCommandUI.h"

namespace Ostrel {

void VmCommand::update(VmCommandUI& ui)
{
    ui.Enable(isVisible() && isEnabled());
    ui.SetCheck(isChecked() ? 1 : 0);
}

}  // namespace Ostrel
