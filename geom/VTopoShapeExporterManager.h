// The process-wide registry of geometry exporters, by name. Reach it as
// TSingleton<VTopoShapeExporterManager>::Instance(); it deletes its exporters when the process ends.
#pragma once

#include "core/base/TSingleton.h"
#include "geom/TObjectManager.h"
#include "geom/VTopoShapeExporter.h"

namespace Ostrel {

class VTopoShapeExporterManager : public TObjectManager<VTopoShapeExporter> {
private:
    friend class TSingleton<VTopoShapeExporterManager>;
    VTopoShapeExporterManager() = default;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VTopoShapeExporterManager);
