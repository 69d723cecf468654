// The commands that bring files into a design: through a registered importer of one of the three
// registries (geometry, presentation, entity), and the fixed B-rep, component and picture imports.
// Each adds what the file holds or, when it holds nothing usable, adds nothing, tells the user why
// and answers false.
#pragma once

#include <string>

#include "mvc/VmCommand.h"

namespace Ostrel {

class VmViewContext3d;

class VmImportCommand : public VmViewCommand {
public:
    explicit VmImportCommand(const std::wstring& importer) : m_importer(importer) {}

    bool execute() override { return import(std::wstring()); }
    bool isReturnEditor() override { return false; }

    // An empty path asks the user for the file. An unknown importer answers false before any dialog.
    virtual bool import(const std::wstring& path) = 0;

    const std::wstring& GetImporterName() const { return m_importer; }

protected:
    VmViewContext3d* getViewContext3d() const;

    std::wstring m_importer;
};

// A geometry importer: its entity builder makes an entity that reads the file when it regenerates.
class VmImportTopoShapeCommand : public VmImportCommand {
public:
    using VmImportCommand::VmImportCommand;
    bool import(const std::wstring& path) override;
};

// A presentation importer: the file becomes a presentation entity (a group of them for several shapes).
class VmImportPrsShapeCommand : public VmImportCommand {
public:
    using VmImportCommand::VmImportCommand;
    bool import(const std::wstring& path) override;
};

class VmImportImageCommand : public VmImportPrsShapeCommand {
public:
    VmImportImageCommand();
};

// An importer that adds entities itself.
class VmImportEntityCommand : public VmImportCommand {
public:
    using VmImportCommand::VmImportCommand;
    bool import(const std::wstring& path) override;
};

class VmImportBrepCommand : public VmViewCommand {
public:
    bool execute() override;
    bool isReturnEditor() override { return false; }
};

// A component file's node with its entities, under new ids.
class VmImportComponentCommand : public VmViewCommand {
public:
    bool execute() override;
    bool isReturnEditor() override { return false; }
};

}  // namespace Ostrel
