// A rectangle from two opposite corners: four lines joined by a wire (and a face when filled), a
// grip on each corner, and two line constraints that keep it rectangular while its "Width" and
// "Height" are edited.
#pragma once

#include "data/VrEntityBuilder.h"

namespace Ostrel {

class VrRectangleEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrRectangleEntityBuilder)

public:
    VrRectangleEntityBuilder();

    // Null when a step or constraint kind is not registered. The lengths of the two driven lines and
    // of the constraints start at the measured sizes, so the first edit of either size moves corners.
    VrEntity* CreateEntity() override;
    // The corners from the first line's start and the second line's end, filled when a face follows
    // the wire.
    void SeedFromStored(const VBuildManager& stored) override;
};

}  // namespace Ostrel
