// Picks and highlights scene nodes with the view state's filter: a hover while no button is held,
// a click replacing the selection, or adding to it with Ctrl.
#pragma once

#include "core/base/VmClassId.h"
#include "core/math/Vector3.h"
#include "mvc/VmCommand.h"
#include "mvc/VmEditor.h"

namespace Ostrel {

class VmPickEditor : public VmEditor {
    VM_DECLARE_CLASS_ID(VmPickEditor)

public:
    VmPickEditor() = default;

    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onLButtonUp(VmContextEvent&) override { return VmResultHandled; }
    VmResult onMouseMove(VmContextEvent& event) override;
    VmResult onKeyDown(VmContextEvent&) override { return VmResultHandled; }
    VmResult onStart() override { return VmResultHandled; }
    VmResult onFinish() override { return VmResultHandled; }
    VmResult onAbort() override { return VmResultHandled; }

    const VMath::Vector3& GetLastPoint() const { return m_lastPoint; }

private:
    VMath::Vector3 m_lastPoint = VMath::Vector3::ZERO;
};

class VmPickCommand : public VmViewCommand {
public:
    bool isReturnEditor() override { return true; }
    VmEditor* loadEditor() override { return new VmPickEditor; }
};

}  // namespace Ostrel
