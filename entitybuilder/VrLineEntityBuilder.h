// A straight line with grips on both ends and an editable length that moves its end point.
#pragma once

#include "entitybuilder/VrSourceEntityBuilder.h"

namespace Ostrel {

class VrLineEntityBuilder : public VrSourceEntityBuilder {
    VM_DECLARE_CLASS_ID(VrLineEntityBuilder)

public:
    VrLineEntityBuilder();

protected:
    // The source's length becomes the distance between its points, so the first length a user types
    // always reaches the source, whatever it is.
    void PrepareSource(VBuildSource& source) override;
};

}  // namespace Ostrel
