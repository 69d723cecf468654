// The base of geometry importers: besides its description, the class name of the entity builder that
// the import command asks the entity factory to use for an imported file.
#pragma once

#include <string>

#include "geom/VmDataExchangeInterface.h"

namespace Ostrel {

class VTopoShapeImporter : public VmDataExchangeInterface<VTopoShapeImporter> {
public:
    virtual ~VTopoShapeImporter() = 0;

    const std::wstring& GetBuilderName() const { return m_builderName; }

protected:
    std::wstring m_builderName;
};

inline VTopoShapeImporter::~VTopoShapeImporter() {}

}  // namespace Ostrel
