// The one instance of each presentation-library singleton, compiled here so every library shares it.

#include "core/base/TSingletonImpl.h"
#include "vizdb/VPrsShapeImporterFactory.h"
#include "vizdb/VRenderSettings.h"

VM_SINGLETON_INSTANTIATE(Ostrel::VPrsShapeImporterFactory);
VM_SINGLETON_INSTANTIATE(Ostrel::VRenderSettings);
