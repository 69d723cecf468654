// The process-wide registry of build-step creators, keyed by the kind's class name. Reached only as
// TSingleton<VBuilderFactory>::Instance(), compiled once in VelGeomEx so plug-ins fill the same registry.
#pragma once

#include "core/base/TSingleton.h"
#include "geomex/TCreatorFactory.h"
#include "geomex/VBuilderCreator.h"

namespace Ostrel {

class VBuilderFactory : public TCreatorFactory<VBuilderCreator> {};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VBuilderFactory);
