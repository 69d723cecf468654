// Entities of ready presentation shapes read by an importer of the presentation library's registry
// ("ImportImage" for pictures): one shape gives a presentation entity, several a group of them.
// They have no build source and never rebuild.
#pragma once

#include "data/VrEntityBuilder.h"

namespace Ostrel {

class VrImportPrsEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrImportPrsEntityBuilder)

public:
    VrImportPrsEntityBuilder();

    // Null for an importer name the registry lacks, an unreadable file or one without shapes. The
    // entity is named after the file: the path's last component after "/" or "\".
    VrEntity* CreateEntity() override;
    // The file and the importer from the stored build parameters.
    void SeedFromStored(const VBuildManager& stored) override;
};

}  // namespace Ostrel
