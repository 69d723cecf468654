// Prefix matching on whole path components.
#include "core/base/VmPathParser.h"

#include "core/base/VmFileUtil.h"

#include <algorithm>

namespace Ostrel {

namespace {

// AddPath collects prefixes, Split takes the first match off a path, and Unsplit puts prefixes
// back in turn until something exists on disk. As the set is sorted, "/a" is tried before "/a/b"
// and wins.
bool isSeparator(wchar_t c)
{
    return c == L'/' || c == L'\\';
}

bool isUnder(const std::wstring& path, const std::wstring& prefix)
{
    if (path.compare(0, prefix.size(), prefix) != 0)
        return false;
    // back() needs a non-empty prefix, which AddPath ensures. The equal-length test comes first,
    // so the last index is within the path.
    return path.size() == prefix.size() || isSeparator(prefix.back()) || isSeparator(path[prefix.size()]);
}

std::wstring withForwardSlashes(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}

bool exists(const std::wstring& path, std::wstring& found)
{
    if (VmFileUtil::isFileExist(path)) {
        found = path;
        return true;
    }
    const std::wstring forward = withForwardSlashes(path);
    if (forward != path && VmFileUtil::isFileExist(forward)) {
        found = forward;
        return true;
    }
    return false;
}

}  // namespace

void VmPathParser::AddPath(const std::wstring& prefix)
{
    if (!prefix.empty())
        m_paths.insert(prefix);
}

std::wstring VmPathParser::Split(const std::wstring& path) const
{
    for (const std::wstring& prefix : m_paths) {
        // With prefix "/a", "/a/b" becomes "/b", keeping the separator that Unsplit needs when it
        // joins them again.
        if (isUnder(path, prefix))
            return path.substr(prefix.size());
    }
    return path;
}

std::wstring VmPathParser::Unsplit(const std::wstring& path) const
{
    std::wstring found;
    if (path.empty())
        return path;
    if (exists(path, found))
        return found;
    for (const std::wstring& prefix : m_paths) {
        if (exists(prefix + path, found))
            return found;
    }
    return path;
}

}  // namespace Ostrel
