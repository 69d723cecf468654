// A cone entity: one "VConeSource" with editable radii, height and angle.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrConeEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrConeEntityBuilder)

public:
    VrConeEntityBuilder();
};

}  // namespace Ostrel
