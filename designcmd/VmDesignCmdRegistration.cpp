// The plug-in's commands, registered in this order while the library loads, one static registrar a
// row, and their menu and ribbon ids mapped to their names. A refused command (its name taken) is
// deleted and its ids are mapped all the same; nothing thrown leaves a static initialiser.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "designcmd/VmCameraCommands.h"
#include "designcmd/VmFeatureCommands.h"
#include "designcmd/VmLaunchDebugModeCommand.h"
#include "designcmd/VmSelectionCommands.h"
#include "designcmd/VmSketchCommands.h"
#include "designcmd/VmSplineFromFileCommand.h"
#include "designcmd/VmSolidCommands.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"

namespace {

using namespace Ostrel;

// Chooses which of the command manager's two registration calls a row uses; rows that say nothing
// use View.
enum class Table { View, System };

// Does all its work in the constructor and stores nothing, so the objects below exist only to have
// that constructor run at load time.
template <class Command>
struct Registrar {
    // The catch-all below is what makes noexcept hold: an exception leaving this constructor would
    // end the program during loading.
    Registrar(const wchar_t* name, std::initializer_list<int32_t> ids, Table table = Table::View) noexcept
    {
        try {
            VmCommandManager& manager = TSingleton<VmCommandManager>::Instance();
            // Owned here until the manager accepts it, so a refusal or an exception during
            // registration deletes the command.
            auto command = std::make_unique<Command>();
            const bool accepted = table == Table::System ? manager.registerSysCommand(name, command.get())
                                                      : manager.registerCommand(name, command.get());
            // Ownership passes to the manager before the ids are mapped. An exception from
            // mapCommand therefore cannot delete a command the manager already holds.
            if (accepted)
                command.release();
            // Runs whether or not the command was accepted, so with a taken name the ids lead to
            // the command registered first under it.
            for (const int32_t id : ids)
                manager.mapCommand(id, name);
        } catch (...) {
            // A command that could not be registered is simply missing.
        }
    }
};

// Objects at namespace scope in one source file are initialised from top to bottom, so the order
// of these rows is the order of registration, and the earlier of two rows with the same name would
// win.
const Registrar<VmPickByRectCommand> g_pickByRect(VmCommandIds::PickByRect, {33985});
const Registrar<VmPlaceCommand> g_copy(VmCommandIds::Copy, {57634});
// One template covers three commands: 0, 0 is the plain arc, 1, 0 the arch and 1, 1 the filled
// arch. The arc and fan rows below use their two arguments in the same way.
const Registrar<VmSketchArc3PtsCommandT<0, 0>> g_arc3Pts(VmCommandIds::Arc3Pts, {32834});
const Registrar<VmSketchArc3PtsCommandT<1, 0>> g_arch(VmCommandIds::Arch, {32842});
const Registrar<VmSketchArc3PtsCommandT<1, 1>> g_archFilled(VmCommandIds::ArchFilled, {32844});
const Registrar<VmSketchArcCommandT<0, 0>> g_arc(VmCommandIds::Arc, {32837});
const Registrar<VmSketchArcCommandT<1, 0>> g_fan(VmCommandIds::Fan, {32839});
const Registrar<VmSketchArcCommandT<1, 1>> g_fanFilled(VmCommandIds::FanFilled, {32840});
const Registrar<VmSketchCircleCommand> g_circle(VmCommandIds::Circle, {32828});
const Registrar<VmSketchCircleFilledCommand> g_circleFilled(VmCommandIds::CircleFilled, {32824});
const Registrar<VmSketchEllipseCommand> g_ellipse(VmCommandIds::Ellipse, {32845});
const Registrar<VmSketchEllipseFilledCommand> g_ellipseFilled(VmCommandIds::EllipseFilled, {32857});
const Registrar<VmSketchLineCommand> g_line(VmCommandIds::Line, {32829});
// Here a single argument selects the kind: 0 for the polygon, 1 for the filled polygon and 2 for
// the spline.
const Registrar<VmSketchPolygonCommandT<0>> g_polygon(VmCommandIds::Polygon, {32838});
const Registrar<VmSketchPolygonCommandT<1>> g_polygonFilled(VmCommandIds::PolygonFilled, {32825});
const Registrar<VmSketchPolygonCommandT<2>> g_spline(VmCommandIds::Spline, {32816});
const Registrar<VmSketchSplineFromFileCommand> g_splineFromFile(VmCommandIds::SplineFromFile, {33986});
const Registrar<VmSketchRectangleCommand> g_rectangle(VmCommandIds::Rectangle, {32835});
const Registrar<VmSketchRectangleFilledCommand> g_rectangleFilled(VmCommandIds::RectangleFilled, {32823});
const Registrar<VmExtrudeCommand> g_extrude(VmCommandIds::Extrude, {32832});
const Registrar<VmMirrorCommand> g_mirror(VmCommandIds::Mirror, {32786});
// The only row with two ids; the mapping loop runs twice and both ids lead to the same command.
const Registrar<VmModifyCommand> g_move(VmCommandIds::Move, {32795, 32802});
const Registrar<VmRevolCommand> g_revol(VmCommandIds::Revol, {32833});
const Registrar<VmBoxCommand> g_box(VmCommandIds::Box, {33984});
const Registrar<VmConeCommand> g_cone(VmCommandIds::Cone, {33983});
const Registrar<VmCylinderCommand> g_cylinder(VmCommandIds::Cylinder, {33980});
const Registrar<VmSketchSphereCommand> g_sphere(VmCommandIds::Sphere, {33981});
const Registrar<VmFitRectangleCameraCommand> g_fitRectangle(VmCommandIds::FitRectangle, {32864});
const Registrar<VmRotateCameraVisCenterCommand> g_rotateCamera(VmCommandIds::RotateCamera, {32780});
// The argument picks the operation: 0 fuses, 1 keeps the common part and 2 cuts. Name and number
// have to be changed together.
const Registrar<VmBooleanCommand<0>> g_booleanFuse(VmCommandIds::BooleanFuse, {32798});
const Registrar<VmBooleanCommand<1>> g_booleanCommon(VmCommandIds::BooleanCommon, {32799});
const Registrar<VmBooleanCommand<2>> g_booleanCut(VmCommandIds::BooleanCut, {32800});
const Registrar<VmChamferCommand> g_chamfer(VmCommandIds::Chamfer, {33982});
// The shell maps the debug-mode id itself.
const Registrar<VmLaunchDebugModeCommand> g_debugMode(VmCommandIds::DebugMode, {}, Table::System);
const Registrar<VmFilletCommand> g_fillet(VmCommandIds::Fillet, {32801});
const Registrar<VmLoftCommand> g_loft(VmCommandIds::Loft, {32858});
const Registrar<VmSweepCommand> g_sweep(VmCommandIds::Sweep, {32860});
// The argument is the row index of the plane table in VmCameraCommands.cpp: 0 is XY from the top,
// 1 is XZ from the back and 2 is YZ from the right. Only these three are instantiated there, so
// another number would fail to link.
const Registrar<VmWorkplaneCommand<0>> g_workplaneXY(VmCommandIds::WorkplaneXY, {33974});
const Registrar<VmWorkplaneCommand<1>> g_workplaneXZ(VmCommandIds::WorkplaneXZ, {33975});
const Registrar<VmWorkplaneCommand<2>> g_workplaneYZ(VmCommandIds::WorkplaneYZ, {33976});

}  // namespace
