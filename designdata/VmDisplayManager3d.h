// Equips every 3D view: its camera controller, view context and view state. The library registers
// one under the name every VmView3d carries while it is loaded.
#pragma once

#include "mvc/VmDisplayManager.h"

namespace Ostrel {

class VmDisplayManager3d : public VmDisplayManager {
public:
    static constexpr const wchar_t* Name = L"VmDisplayManager3d";

    VmDisplayManager3d() : VmDisplayManager(Name) {}

    // Null for a view that is not a VmView3d.
    VmCameraControler* CreateCameraControler(VmView* view) override;
    VmViewContext* CreateViewContext(VmView* view) override;
    // Pick filter 32: whole bodies.
    VmViewState* CreateViewState(VmView* view) override;
};

}  // namespace Ostrel
