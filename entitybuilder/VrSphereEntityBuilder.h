// A sphere entity: one "VSphereSource" with an editable radius and a grip on its centre.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrSphereEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrSphereEntityBuilder)

public:
    VrSphereEntityBuilder();
};

}  // namespace Ostrel
