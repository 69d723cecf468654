// A cylinder entity: one "VCylinderSource" with editable radius, height and angle.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrCylinderEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrCylinderEntityBuilder)

public:
    VrCylinderEntityBuilder();
};

}  // namespace Ostrel
