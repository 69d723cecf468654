// A centre arc, with grips on start, centre and end.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrArcEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrArcEntityBuilder)

public:
    VrArcEntityBuilder();
};

}  // namespace Ostrel
