// A circle, open or filled, with an editable radius and a grip on its centre.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrCircleEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrCircleEntityBuilder)

public:
    VrCircleEntityBuilder();
};

}  // namespace Ostrel
