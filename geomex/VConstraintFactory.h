// The process-wide registry of constraint creators, keyed by the kind's class name. Reached only as
// TSingleton<VConstraintFactory>::Instance(), compiled once in VelGeomEx.
#pragma once

#include "core/base/TSingleton.h"
#include "geomex/TCreatorFactory.h"
#include "geomex/VConstraintCreator.h"

namespace Ostrel {

class VConstraintFactory : public TCreatorFactory<VConstraintCreator> {};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VConstraintFactory);
