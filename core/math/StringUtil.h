// Narrow-string helpers: trimming, splitting, case conversion, prefix and suffix tests, file-name
// splitting and wildcard matching. Bytes are classified with the C library's tolower / toupper.
#pragma once

#include <string>
#include <vector>

namespace VMath {

class StringUtil {
public:
    // Removes " \t\r" at the end (right) and then at the start (left).
    static void trim(std::string& str, bool left = true, bool right = true);
    // Runs of delimiters produce no empty tokens; a non-zero maxSplits leaves the rest in the last
    // token.
    static std::vector<std::string> split(const std::string& str, const std::string& delims = "\t\n ",
                                          unsigned int maxSplits = 0);
    static void toLowerCase(std::string& str);
    static void toUpperCase(std::string& str);
    // With lowerCase, the start (end) of str is lower-cased before the comparison; the pattern
    // is compared unchanged.
    static bool startsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);
    static bool endsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);
    // Forward slashes only, ending in one.
    static std::string standardisePath(const std::string& init);
    static void splitFilename(const std::string& qualifiedName, std::string& outBasename,
                              std::string& outPath);
    static void splitBaseFilename(const std::string& fullName, std::string& outBasename,
                                  std::string& outExtension);
    static void splitFullFilename(const std::string& qualifiedName, std::string& outBasename,
                                  std::string& outExtension, std::string& outPath);
    // "*" matches any run of characters.
    static bool match(const std::string& str, const std::string& pattern, bool caseSensitive = true);

    static const std::string BLANK;
};

}  // namespace VMath
