// The search-path prefixes with which design files store paths relative to known folders (Split) and
// resolve them again (Unsplit). Prefixes are kept in ascending code-unit order, each once.
#pragma once

#include <set>
#include <string>

namespace Ostrel {

class VmPathParser {
public:
    using const_iterator = std::set<std::wstring>::const_iterator;

    // An empty prefix is ignored: it would match every path and hide the real prefixes.
    void AddPath(const std::wstring& prefix);

    size_t size() const { return m_paths.size(); }
    const_iterator begin() const { return m_paths.begin(); }
    const_iterator end() const { return m_paths.end(); }

    // Removes the first prefix, in ascending order, that the path begins with as whole path components
    // ("/a/b" is a prefix of "/a/b/c", not of "/a/bc"); a path under no prefix comes back unchanged.
    std::wstring Split(const std::wstring& path) const;

    // The path when something exists there, else the first prefix + path that exists, else the path.
    // A stored path written with "\" is also tried with "/".
    std::wstring Unsplit(const std::wstring& path) const;

private:
    std::set<std::wstring> m_paths;
};

}  // namespace Ostrel
