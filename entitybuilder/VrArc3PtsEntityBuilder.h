// An arc through three points, with a grip on each.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrArc3PtsEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrArc3PtsEntityBuilder)

public:
    VrArc3PtsEntityBuilder();
};

}  // namespace Ostrel
