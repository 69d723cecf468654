// An ellipse, open or filled, with editable radii and a grip on its centre.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrEllipseEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrEllipseEntityBuilder)

public:
    VrEllipseEntityBuilder();
};

}  // namespace Ostrel
