// A closed polygon, open or filled, with an unbound grip on each vertex; fewer than three vertices make no entity.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrPolygonEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrPolygonEntityBuilder)

public:
    VrPolygonEntityBuilder();
};

}  // namespace Ostrel
