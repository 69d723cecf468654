// The command that adds one spline through the points of a spline point file the user picks.
#pragma once

#include "designcmd/VmDesignCommand.h"

class VmSketchSplineFromFileCommand : public Ostrel::VmDesignViewCommand {
public:
    bool isReturnEditor() override { return false; }
    // True when a spline was added. A cancelled dialog is silent; every other refusal says why.
    bool execute() override;
};
