// The process-wide registry of geometry importers, by name. Reach it as
// TSingleton<VTopoShapeImporterFactory>::Instance(); it deletes its importers when the process ends.
#pragma once

#include "core/base/TSingleton.h"
#include "geom/TObjectManager.h"
#include "geom/VTopoShapeImporter.h"

namespace Ostrel {

class VTopoShapeImporterFactory : public TObjectManager<VTopoShapeImporter> {
private:
    friend class TSingleton<VTopoShapeImporterFactory>;
    VTopoShapeImporterFactory() = default;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VTopoShapeImporterFactory);
