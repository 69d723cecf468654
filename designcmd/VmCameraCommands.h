// Camera editors (zoom to a dragged rectangle, turn about the world origin with the left button
// held) and the commands that switch the working plane to a coordinate plane and look onto it.
#pragma once

#include <memory>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "designcmd/VmDesignCommand.h"
#include "designcmd/VmEditor3d.h"

namespace Ostrel {

class VCameraOperator;

// Two clicks span the rectangle the camera is fitted to; runs until ended.
class VmFitRectangleCameraEditor : public VmEditor3d {
    VM_DECLARE_CLASS_ID(VmFitRectangleCameraEditor)

public:
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onLButtonUp(VmContextEvent&) override { return VmResultHandled; }
    VmResult onMouseMove(VmContextEvent& event) override;

private:
    VMath::Vector2 m_first{0.0, 0.0};
    VMath::Vector2 m_second{0.0, 0.0};
    int m_started = 0;
};

// Turntable rotation about the world origin while the left button is held; runs until ended.
class VmRotateCameraVisCenterEditor : public VmEditor3d {
    VM_DECLARE_CLASS_ID(VmRotateCameraVisCenterEditor)

public:
    // Reads screen points only.
    VmRotateCameraVisCenterEditor();
    ~VmRotateCameraVisCenterEditor() override;

    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onLButtonUp(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    // 0 without a render window to turn the camera of.
    VmResult onStart() override;

private:
    VMath::Vector2 m_last{0.0, 0.0};
    bool m_rotating = false;
    std::unique_ptr<VCameraOperator> m_operator;
    VMath::Vector3 m_centre{0.0, 0.0, 0.0};
};

// Plane 0: XY seen from the top, 1: XZ seen from the back, 2: YZ seen from the right.
template <int Plane>
class VmWorkplaneCommand : public VmDesignViewCommand {
public:
    bool execute() override;
};

extern template class VmWorkplaneCommand<0>;
extern template class VmWorkplaneCommand<1>;
extern template class VmWorkplaneCommand<2>;

}  // namespace Ostrel

class VmFitRectangleCameraCommand : public Ostrel::VmEditorCommandT<Ostrel::VmFitRectangleCameraEditor> {};

class VmRotateCameraVisCenterCommand : public Ostrel::VmEditorCommandT<Ostrel::VmRotateCameraVisCenterEditor> {};
