// The commands that write parts of a design out: through a registered geometry exporter, and the
// fixed B-rep and component exports. The shape exports write the shapes of the selected nodes (a
// group's through its members), or of every top-level node when none is selected. With nothing to
// write, or when the write fails, each tells the user why and answers false, and an existing file
// stays as it was.
#pragma once

#include <list>
#include <string>

#include "mvc/VmCommand.h"

namespace Ostrel {

class VTopoShape;
class VmViewContext3d;

class VmExportCommand : public VmViewCommand {
public:
    explicit VmExportCommand(const std::wstring& exporter) : m_exporter(exporter) {}

    bool execute() override { return Export(std::wstring()); }
    bool isReturnEditor() override { return false; }

    // An empty path asks the user for the file.
    bool Export(const std::wstring& path);

    const std::wstring& GetExporterName() const { return m_exporter; }

    // The topology shapes of the selected nodes in selection order, or of every top-level node in
    // ascending node id when none is selected; a group gives its members' shapes, depth first in
    // child order. The shapes stay with their entities.
    static std::list<VTopoShape*> ShapesToExport(const VmViewContext3d& context);

private:
    std::wstring m_exporter;
};

class VmExportBrepCommand : public VmViewCommand {
public:
    bool execute() override;
    bool isReturnEditor() override { return false; }
};

// The one selected node with its entities, as a component file.
class VmExportComponentCommand : public VmViewCommand {
public:
    // Exactly one selected node.
    bool isEnabled() override;
    bool execute() override;
    bool isReturnEditor() override { return false; }
};

}  // namespace Ostrel
