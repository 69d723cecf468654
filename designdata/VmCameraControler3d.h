// The 3D view's default editor: camera moves on the view's camera, and between them picks of the
// in-view widgets, so that a click on an in-view button hands its command on.
#pragma once

#include <memory>

#include "core/math/Vector3.h"
#include "mvc/VmCameraControler.h"

namespace Ostrel {

class VCameraOperator;
class VmView3d;

class VmCameraControler3d : public VmCameraControler {
public:
    explicit VmCameraControler3d(VmView3d* view);
    ~VmCameraControler3d() override;

    // 2 when the click named a command (in the event) or moved the camera, else 1.
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onMouseWheel(VmContextEvent& event) override;

    void fitRectangle(const VMath::Vector2& corner1, const VMath::Vector2& corner2) override;
    void fitAll() override;
    void zoom(int x, int y, int delta) override;
    void updateRotationCenter() override;
    bool rotate(int x, int y) override;
    void pan(int dx, int dy) override;
    void setStdView(StandardView view) override;

    const VMath::Vector3& GetRotationCenter() const { return m_center; }

private:
    void Draw(unsigned policy);

    std::unique_ptr<VCameraOperator> m_operator;
    VmView3d* m_view;
    VMath::Vector3 m_center = VMath::Vector3::ZERO;
};

}  // namespace Ostrel
