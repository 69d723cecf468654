// The one instance of the constraint factory in the process.
#include "geomex/VConstraintFactory.h"

#include "core/base/TSingletonImpl.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VConstraintFactory);
