// The new-project dialog without the toolkit: the template list of project types, the proposed name
// and the checks that create the project's own folder.
#pragma once

#include <string>
#include <vector>

struct VwProjectTypeEntry {
    std::wstring type;
    std::wstring name;
    std::wstring picture;  // full path: the template folder + the list's picture field
    std::wstring description;
};

// The proposals Project1, Project2, ...: 1 when the library loads, raised after every accepted dialog.
int& VwProjectCounter();

class VwNewFileModel {
public:
    // Proposes "Project<counter>" in the given folder.
    explicit VwNewFileModel(const std::wstring& location);

    // The executable's folder + the configured project-type path (ending with a separator).
    static std::wstring TemplateFolder();
    static std::wstring ListFile();
    // The project types of a template list file in UTF-8 (one per line: type, name, picture,
    // description, separated by white space; empty lines skipped). A file that cannot be read gives none.
    static std::vector<VwProjectTypeEntry> ReadList(const std::wstring& file);

    // OK: with a chosen type, creates location/name/ (or accepts it when it is a writable folder that
    // holds no "<name>.velm"), makes it the current folder and the location, and counts the project.
    // False with the message for the user otherwise; nothing is changed then.
    bool Accept(bool typeChosen, std::wstring& message);

    std::wstring name;
    std::wstring location;
};
