// Narrow-string helpers of the math library.
#include "core/math/StringUtil.h"

#include <algorithm>
#include <cctype>

namespace VMath {

const std::string StringUtil::BLANK;

void StringUtil::trim(std::string& str, bool left, bool right)
{
    static const char* const whitespace = " \t\r";
    if (right)
        str.erase(str.find_last_not_of(whitespace) + 1);
    if (left)
        str.erase(0, str.find_first_not_of(whitespace));
}

std::vector<std::string> StringUtil::split(const std::string& str, const std::string& delims,
                                           unsigned int maxSplits)
{
    std::vector<std::string> ret;
    // Capped by the most tokens the text can hold: a huge maxSplits must not reserve gigabytes.
    ret.reserve(std::min<size_t>(maxSplits ? size_t(maxSplits) + 1 : 10, str.size() / 2 + 1));
    unsigned int numSplits = 0;
    size_t start = 0;
    size_t pos;
    do {
        pos = str.find_first_of(delims, start);
        if (pos == start) {
            // A delimiter right at the start: no token.
        } else if (pos == std::string::npos || (maxSplits && numSplits == maxSplits)) {
            ret.push_back(str.substr(start));
            break;
        } else {
            ret.push_back(str.substr(start, pos - start));
        }
        start = str.find_first_not_of(delims, pos + 1);
        if (start == std::string::npos)
            break;  // only delimiters remain
        ++numSplits;
    } while (pos != std::string::npos);
    return ret;
}

// Through unsigned char: bytes of 0x80 and above are negative as char, which tolower and toupper
// do not accept.
void StringUtil::toLowerCase(std::string& str)
{
    std::transform(str.begin(), str.end(), str.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

void StringUtil::toUpperCase(std::string& str)
{
    std::transform(str.begin(), str.end(), str.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool StringUtil::startsWith(const std::string& str, const std::string& pattern, bool lowerCase)
{
    if (pattern.empty() || pattern.size() > str.size())
        return false;
    std::string start = str.substr(0, pattern.size());
    if (lowerCase)
        toLowerCase(start);
    return start == pattern;
}

bool StringUtil::endsWith(const std::string& str, const std::string& pattern, bool lowerCase)
{
    if (pattern.empty() || pattern.size() > str.size())
        return false;
    std::string end = str.substr(str.size() - pattern.size());
    if (lowerCase)
        toLowerCase(end);
    return end == pattern;
}

std::string StringUtil::standardisePath(const std::string& init)
{
    std::string path = init;
    std::replace(path.begin(), path.end(), '\\', '/');
    // An empty path stays empty rather than becoming the root folder.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

void StringUtil::splitFilename(const std::string& qualifiedName, std::string& outBasename,
                               std::string& outPath)
{
    std::string path = qualifiedName;
    std::replace(path.begin(), path.end(), '\\', '/');
    const size_t i = path.find_last_of('/');
    if (i == std::string::npos) {
        outPath.clear();
        outBasename = qualifiedName;
    } else {
        outBasename = path.substr(i + 1);
        outPath = path.substr(0, i + 1);
    }
}

void StringUtil::splitBaseFilename(const std::string& fullName, std::string& outBasename,
                                   std::string& outExtension)
{
    const size_t i = fullName.find_last_of('.');
    if (i == std::string::npos) {
        outExtension.clear();
        outBasename = fullName;
    } else {
        outExtension = fullName.substr(i + 1);
        outBasename = fullName.substr(0, i);
    }
}

void StringUtil::splitFullFilename(const std::string& qualifiedName, std::string& outBasename,
                                   std::string& outExtension, std::string& outPath)
{
    std::string fullName;
    splitFilename(qualifiedName, fullName, outPath);
    splitBaseFilename(fullName, outBasename, outExtension);
}

bool StringUtil::match(const std::string& str, const std::string& pattern, bool caseSensitive)
{
    std::string text = str;
    std::string pat = pattern;
    if (!caseSensitive) {
        toLowerCase(text);
        toLowerCase(pat);
    }
    // On a mismatch the last "*" takes one more character and the rest of the pattern is tried
    // again from there; giving up on the first retry would miss "aaab" against "*aab".
    size_t t = 0, p = 0;
    size_t star = std::string::npos, starText = 0;
    while (t < text.size()) {
        if (p < pat.size() && pat[p] == '*') {
            star = p++;
            starText = t;
        } else if (p < pat.size() && pat[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest.
    while (p < pat.size() && pat[p] == '*')
        ++p;
    return p == pat.size();
}

}  // namespace VMath
