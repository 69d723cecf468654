// The framework's own view commands: camera moves through the view's camera controller, and shading,
// grid, box and pick-level switches through the view state. They reach the view only through the
// context's editor manager and state, so they serve every view kind.
#pragma once

#include "mvc/VmCommand.h"
#include "mvc/VmEditor.h"
#include "vizdb/VCameraOperator.h"

namespace Ostrel {

class VmCameraControler;
class VmViewState;

// Render-mode words of the shading commands.
namespace VmRenderModes {
inline constexpr unsigned Shade = 0x1;
inline constexpr unsigned Wireframe = 0x2;
inline constexpr unsigned HiddenLine = 0x200;
inline constexpr unsigned ShadeWithEdge = 0x1 | 0x4;
inline constexpr unsigned ShadeWithWireframe = 0x1 | 0x2;
}  // namespace VmRenderModes

// Pick levels of the pick commands: the view state's word, to which pick editors add the model bit.
namespace VmPickLevels {
inline constexpr unsigned Body = 32;
inline constexpr unsigned Face = 64;
inline constexpr unsigned Edge = 128;
}  // namespace VmPickLevels

// Enabled while the context's view has a camera controller.
class VmCameraCommand : public VmViewCommand {
public:
    bool isEnabled() override;

protected:
    VmCameraControler* cameraControler() const;
};

class VmFitAllCommand : public VmCameraCommand {
public:
    bool execute() override;
};

class VmStdViewCommand : public VmCameraCommand {
public:
    explicit VmStdViewCommand(StandardView view) : m_view(view) {}
    bool execute() override;

private:
    StandardView m_view;
};

// Left drag pans (PanCamera) or zooms about the pressed point (ZoomCamera) until Escape.
class VmPanCameraCommand : public VmCameraCommand {
public:
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override;
};

class VmZoomCameraCommand : public VmCameraCommand {
public:
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override;
};

// Enabled while the context's view has a state.
class VmViewStateCommand : public VmViewCommand {
public:
    bool isEnabled() override;

protected:
    VmViewState* viewState() const;
};

// Sets the render mode; checked while the view draws in it.
class VmRenderModeCommand : public VmViewStateCommand {
public:
    explicit VmRenderModeCommand(unsigned mode) : m_mode(mode) {}
    bool execute() override;
    bool isChecked() override;

private:
    unsigned m_mode;
};

// Shows or hides the grid or the boxes; checked while shown.
class VmShowCommand : public VmViewStateCommand {
public:
    using Getter = bool (VmViewState::*)() const;
    using Setter = void (VmViewState::*)(bool);
    VmShowCommand(Getter isShown, Setter setShown) : m_isShown(isShown), m_setShown(setShown) {}
    bool execute() override;
    bool isChecked() override;

private:
    Getter m_isShown;
    Setter m_setShown;
};

// Sets the pick level and starts the pick command; checked while the level is in force.
class VmPickLevelCommand : public VmViewStateCommand {
public:
    explicit VmPickLevelCommand(unsigned level) : m_level(level) {}
    bool execute() override;
    bool isChecked() override;

private:
    unsigned m_level;
};

}  // namespace Ostrel
