// The base of geometry exporters: writes topology nodes to a file chosen by the export command.
#pragma once

#include <list>
#include <string>

#include "geom/VmDataExchangeInterface.h"

namespace Ostrel {

class VTopoShape;

class VTopoShapeExporter : public VmDataExchangeInterface<VTopoShapeExporter> {
public:
    ~VTopoShapeExporter() override = default;

    // Writes the nodes, which stay with the caller, to the file; true when the file was written.
    virtual bool Export(const std::wstring& path, const std::list<VTopoShape*>& shapes) = 0;

    const std::wstring& GetBuilderName() const { return m_builderName; }

protected:
    std::wstring m_builderName;
};

}  // namespace Ostrel
