// An entity whose one build source reads a file: "Import_ImportSource" names the source kind (the
// B-rep import is "VImportBrepSource"), "Import_FileURL" the file, read when the entity regenerates.
#pragma once

#include "data/VrEntityBuilder.h"

namespace Ostrel {

class VrImportEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrImportEntityBuilder)

public:
    VrImportEntityBuilder();

    // Null (logged) when no build step of the named kind is registered. The file is not checked.
    VrEntity* CreateEntity() override;
    // The source kind from the stored source's class, the file from its "Import_FileURL"; without a
    // stored source, both from the stored build parameters.
    void SeedFromStored(const VBuildManager& stored) override;
};

}  // namespace Ostrel
