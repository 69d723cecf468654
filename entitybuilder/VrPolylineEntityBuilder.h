// An open polyline with an unbound grip on each vertex; fewer than two vertices make no entity.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrPolylineEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrPolylineEntityBuilder)

public:
    VrPolylineEntityBuilder();
};

}  // namespace Ostrel
