// Importers that make entities themselves, put into a design through its view context, and their
// process-wide registry by name, reached as TSingleton<VmEntityImporterManager>::Instance() and
// compiled once in VelDesignData.
#pragma once

#include <string>

#include "core/base/TSingleton.h"
#include "geom/TObjectManager.h"
#include "geom/VmDataExchangeInterface.h"

namespace Ostrel {

class VmViewContext3d;

class VmEntityImporter : public VmDataExchangeInterface<VmEntityImporter> {
public:
    ~VmEntityImporter() override = default;

    // Reads the file into the context's document; true when something was added.
    virtual bool Import(const std::wstring& path, VmViewContext3d* context) = 0;
};

class VmEntityImporterManager : public TObjectManager<VmEntityImporter> {
private:
    friend class TSingleton<VmEntityImporterManager>;
    VmEntityImporterManager() = default;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmEntityImporterManager);
