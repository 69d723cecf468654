// The solid primitive commands: each hands out its editor.
#pragma once

#include "designcmd/VmDesignCommand.h"
#include "designcmd/VmSolidEditors.h"

class VmBoxCommand : public Ostrel::VmEditorCommandT<Ostrel::VmBoxEditor> {};
class VmConeCommand : public Ostrel::VmEditorCommandT<Ostrel::VmConeEditor> {};
class VmCylinderCommand : public Ostrel::VmEditorCommandT<Ostrel::VmCylinderEditor> {};
class VmSketchSphereCommand : public Ostrel::VmEditorCommandT<Ostrel::VmSphereEditor> {};
