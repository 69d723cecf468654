// The base of presentation-shape importers (pictures and the like): its description for the user
// interface, and the import itself.
#pragma once

#include <list>
#include <string>

#include "geom/VmDataExchangeInterface.h"

namespace Ostrel {

class VPrsShape;

class VPrsShapeImporter : public VmDataExchangeInterface<VPrsShapeImporter> {
public:
    ~VPrsShapeImporter() override = default;

    // A new list of new shapes, both owned by the caller, or null when the file cannot be read.
    virtual std::list<VPrsShape*>* Import(const std::wstring& file) = 0;
};

}  // namespace Ostrel
