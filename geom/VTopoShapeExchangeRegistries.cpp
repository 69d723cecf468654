// The one instance of each geometry exchange registry, compiled here so every library shares it.

#include "core/base/TSingletonImpl.h"
#include "geom/VTopoShapeExporterManager.h"
#include "geom/VTopoShapeImporterFactory.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VTopoShapeImporterFactory);
VM_SINGLETON_INSTANTIATE(Ostrel::VTopoShapeExporterManager);
