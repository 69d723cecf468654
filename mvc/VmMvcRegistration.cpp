// The framework's own commands, registered in this order while the library loads. The shell maps
// their menu and ribbon ids.
#include <memory>

#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandManager.h"
#include "mvc/VmViewCommands.h"
#include "mvc/VmViewState.h"

namespace {

using namespace Ostrel;

// Fills the process-wide command manager while static objects are being constructed: the
// constructor of one file-local object builds the commands and passes them in turn to a helper
// that registers each under its name. Commands of one kind share a class and differ only in the
// value or accessor pair given to their constructor.
void add(const wchar_t* name, std::unique_ptr<VmCommand> command)
{
    // Ownership moves only after a true answer. A refused command, such as one whose name is
    // already taken, stays with the unique_ptr and is deleted on return.
    if (TSingleton<VmCommandManager>::Instance().registerCommand(name, command.get()))
        command.release();
}

struct Registration {
    Registration()
    {
        // One try block spans the whole list, so the first exception skips every later add while
        // the commands registered before it stay.
        try {
            add(VmCommandIds::PanCamera, std::make_unique<VmPanCameraCommand>());
            add(VmCommandIds::FitAll, std::make_unique<VmFitAllCommand>());
            add(VmCommandIds::FrontView, std::make_unique<VmStdViewCommand>(STD_VIEW_FRONT));
            add(VmCommandIds::BackView, std::make_unique<VmStdViewCommand>(STD_VIEW_BACK));
            add(VmCommandIds::TopView, std::make_unique<VmStdViewCommand>(STD_VIEW_TOP));
            add(VmCommandIds::BottomView, std::make_unique<VmStdViewCommand>(STD_VIEW_BOTTOM));
            add(VmCommandIds::LeftView, std::make_unique<VmStdViewCommand>(STD_VIEW_LEFT));
            add(VmCommandIds::RightView, std::make_unique<VmStdViewCommand>(STD_VIEW_RIGHT));
            add(VmCommandIds::ISOVIew, std::make_unique<VmStdViewCommand>(STD_VIEW_ISO));
            add(VmCommandIds::Shade, std::make_unique<VmRenderModeCommand>(VmRenderModes::Shade));
            add(VmCommandIds::Wireframe, std::make_unique<VmRenderModeCommand>(VmRenderModes::Wireframe));
            add(VmCommandIds::HiddenLine, std::make_unique<VmRenderModeCommand>(VmRenderModes::HiddenLine));
            add(VmCommandIds::ShadeWithEdge, std::make_unique<VmRenderModeCommand>(VmRenderModes::ShadeWithEdge));
            add(VmCommandIds::ShadeWithWireframe,
                std::make_unique<VmRenderModeCommand>(VmRenderModes::ShadeWithWireframe));
            // The getter and setter are pointers to virtual members, so a call through them
            // reaches the override of the view's own state object.
            add(VmCommandIds::ShowBBox,
                std::make_unique<VmShowCommand>(&VmViewState::IsShowBBox, &VmViewState::SetShowBBox));
            add(VmCommandIds::ShowGrid,
                std::make_unique<VmShowCommand>(&VmViewState::IsShowGrid, &VmViewState::SetShowGrid));
            add(VmCommandIds::PickFace, std::make_unique<VmPickLevelCommand>(VmPickLevels::Face));
            add(VmCommandIds::PickBody, std::make_unique<VmPickLevelCommand>(VmPickLevels::Body));
            add(VmCommandIds::PickEdge, std::make_unique<VmPickLevelCommand>(VmPickLevels::Edge));
            add(VmCommandIds::ZoomCamera, std::make_unique<VmZoomCameraCommand>());
        } catch (...) {
            // Nothing may leave a static initialiser; a command not registered is simply missing.
        }
    }
} const g_registration;

}  // namespace
