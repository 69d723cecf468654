/*
 * Defines the virtual destructor through which derived targets can be deleted by base pointer.
 */
#include "viz3d/VRenderTarget.h"

namespace Ostrel {

VRenderTarget::~VRenderTarget() = default;

}  // namespace Ostrel
