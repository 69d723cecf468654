// Presentation entities.
#include "data/VrPrsEntity.h"

#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsShape.h"

namespace Ostrel {

// Puts a ready shape into the handle the base entity already has, naming VrEntity's own GetShape
// explicitly because the call runs during construction.
VrPrsEntity::VrPrsEntity(VPrsShape* shape)
{
    if (shape != nullptr)
        VrEntity::GetShape()->AddPrsShape(shape);
}

VrPrsEntity::~VrPrsEntity() = default;

}  // namespace Ostrel
