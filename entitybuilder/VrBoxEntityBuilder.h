// A box entity: one "VBoxSource" whose size the user edits.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrBoxEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrBoxEntityBuilder)

public:
    VrBoxEntityBuilder();
};

}  // namespace Ostrel
