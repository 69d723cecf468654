// The framework side of a document: where it lives (location, project name, project type, set by
// the shell before NewDocument or OpenDocument), its search paths, and the three operations that a
// document kind implements.
#pragma once

#include <string>

#include "core/base/VmClassId.h"
#include "core/base/VmPathParser.h"

namespace Ostrel {

class VmDocument {
    VM_DECLARE_CLASS_ID(VmDocument)

public:
    VmDocument() = default;
    VmDocument(const VmDocument&) = delete;
    VmDocument& operator=(const VmDocument&) = delete;
    virtual ~VmDocument() = default;

    // The project's folder.
    const std::wstring& GetLocation() const { return m_location; }
    void SetLocation(const std::wstring& location) { m_location = location; }
    const std::wstring& GetProjectName() const { return m_projectName; }
    void SetProjectName(const std::wstring& name) { m_projectName = name; }
    const std::wstring& GetProjectType() const { return m_projectType; }
    void SetProjectType(const std::wstring& type) { m_projectType = type; }

    VmPathParser& GetPathParser() { return m_pathParser; }
    const VmPathParser& GetPathParser() const { return m_pathParser; }

    // With its leading dot, for example ".vlxml".
    const std::wstring& GetDefaultExtension() const { return m_defaultExtension; }
    void SetDefaultExtension(const std::wstring& extension) { m_defaultExtension = extension; }

    // Location + project name + default extension, with a "/" put between location and name
    // when the location ends in neither separator; empty while there is no project name.
    std::wstring GetFullPathNameW() const;

    virtual bool NewDocument(const std::wstring& name) = 0;
    virtual bool SaveDocument() = 0;
    virtual bool OpenDocument() = 0;

private:
    std::wstring m_location;
    std::wstring m_projectName;
    std::wstring m_projectType;
    std::wstring m_defaultExtension;
    VmPathParser m_pathParser;
};

}  // namespace Ostrel
