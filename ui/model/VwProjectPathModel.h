// The project-path dialog without the toolkit: edits a copy of the search paths, and OK writes the
// path list file before the document's list takes the copy.
#pragma once

#include "core/base/VmPathParser.h"

#include <string>
#include <vector>

class VwProjectPathModel {
public:
    explicit VwProjectPathModel(const Ostrel::VmPathParser& paths) : m_paths(paths) {}

    // The paths in the list's order.
    std::vector<std::wstring> Paths() const { return {m_paths.begin(), m_paths.end()}; }
    // A folder is stored with a final separator.
    void Add(const std::wstring& folder);
    void Remove(size_t index);

    // Writes the list file; on success target := the edited paths and true, else false with the reason.
    bool Accept(Ostrel::VmPathParser& target, std::wstring& message) const;

private:
    Ostrel::VmPathParser m_paths;
};
