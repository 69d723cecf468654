// A centre arc closed through its centre, open or filled, with grips on start, centre and end.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrFanEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrFanEntityBuilder)

public:
    VrFanEntityBuilder();
};

}  // namespace Ostrel
