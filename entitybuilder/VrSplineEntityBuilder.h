// A spline through its vertices, each with an unbound grip; fewer than two vertices make no entity.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrSplineEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrSplineEntityBuilder)

public:
    VrSplineEntityBuilder();
};

}  // namespace Ostrel
