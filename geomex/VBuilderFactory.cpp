// The one instance of the builder factory in the process.
#include "geomex/VBuilderFactory.h"

#include "core/base/TSingletonImpl.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VBuilderFactory);
