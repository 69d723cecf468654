// An entity whose geometry is a ready presentation shape (an imported image, for one) instead of
// topology built by build steps.
#pragma once

#include "data/VrEntity.h"

namespace Ostrel {

class VPrsShape;

class VrPrsEntity : public VrEntity {
    VM_DECLARE_CLASS_ID(VrPrsEntity)

public:
    // The model handle takes ownership of the shape and its box; null leaves the handle empty.
    explicit VrPrsEntity(VPrsShape* shape);
    ~VrPrsEntity() override;

    // Nothing to rebuild: the handle keeps the shape.
    bool Regenerate() override { return true; }
};

}  // namespace Ostrel
