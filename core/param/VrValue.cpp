// Out-of-line destructor so the value's dispatch table lives in VelCore.
#include "core/param/VrValue.h"

namespace Ostrel {

VrValue::~VrValue() = default;

}  // namespace Ostrel
