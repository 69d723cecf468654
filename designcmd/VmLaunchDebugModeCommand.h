// The debug-mode system command: the shell maps its menu id; running it does nothing more than
// report that it ran.
#pragma once

#include "mvc/VmCommand.h"

class VmLaunchDebugModeCommand : public Ostrel::VmCommand {
public:
    bool execute() override { return true; }
    bool isEnabled() override { return true; }
};
