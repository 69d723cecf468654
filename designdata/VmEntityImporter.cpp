// The one entity importer registry of the process.
#include "designdata/VmEntityImporter.h"

#include "core/base/TSingletonImpl.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VmEntityImporterManager);
