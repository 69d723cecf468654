// The plug-in's commands, registered in this order while the library loads, one static registrar a
// row, and their menu and ribbon ids mapped to their names. A refused command (its name taken) is
// deleted and its ids are mapped all the same; nothing thrown leaves a static initialiser.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "designcmd/VmFeatureCommands.h"
#include "designcmd/VmLaunchDebugModeCommand.h"
#include "designcmd/VmSolidCommands.h"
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
            const bool accepted = table == Table::System ? manager.registerSysCommand(name, command.get())
                                                      : manager.registerCommand(name, command.get());
            if (accepted)
                command.release();
            for (const int32_t id : ids)
                manager.mapCommand(id, name);
        } catch (...) {
            // A command that could not be registered is simply missing.
        }
    }
};

const Registrar<VmExtrudeCommand> g_extrude(VmCommandIds::Extrude, {32832});
const Registrar<VmRevolCommand> g_revol(VmCommandIds::Revol, {32833});
const Registrar<VmBoxCommand> g_box(VmCommandIds::Box, {33984});
const Registrar<VmConeCommand> g_cone(VmCommandIds::Cone, {33983});
const Registrar<VmCylinderCommand> g_cylinder(VmCommandIds::Cylinder, {33980});
const Registrar<VmSketchSphereCommand> g_sphere(VmCommandIds::Sphere, {33981});
const Registrar<VmBooleanCommand<0>> g_booleanFuse(VmCommandIds::BooleanFuse, {32798});
const Registrar<VmBooleanCommand<1>> g_booleanCommon(VmCommandIds::BooleanCommon, {32799});
const Registrar<VmBooleanCommand<2>> g_booleanCut(VmCommandIds::BooleanCut, {32800});
const Registrar<VmChamferCommand> g_chamfer(VmCommandIds::Chamfer, {33982});
// The shell maps the debug-mode id itself.
const Registrar<VmLaunchDebugModeCommand> g_debugMode(VmCommandIds::DebugMode, {}, Table::System);
const Registrar<VmFilletCommand> g_fillet(VmCommandIds::Fillet, {32801});
const Registrar<VmLoftCommand> g_loft(VmCommandIds::Loft, {32858});
const Registrar<VmSweepCommand> g_sweep(VmCommandIds::Sweep, {32860});

}  // namespace
