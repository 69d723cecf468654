// The process-wide registry of presentation-shape importers, by name. Reach it as
// TSingleton<VPrsShapeImporterFactory>::Instance(); it deletes its importers when the process ends.
#pragma once

#include "core/base/TSingleton.h"
#include "geom/TObjectManager.h"
#include "vizdb/VPrsShapeImporter.h"

namespace Ostrel {

class VPrsShapeImporterFactory : public TObjectManager<VPrsShapeImporter> {
private:
    friend class TSingleton<VPrsShapeImporterFactory>;
    VPrsShapeImporterFactory() = default;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VPrsShapeImporterFactory);
