// A three-point arc closed by its chord, open or filled, with a grip on each point.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrArchEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrArchEntityBuilder)

public:
    VrArchEntityBuilder();
};

}  // namespace Ostrel
