// Conversions between the wide strings of names, paths and texts (UTF-32 wchar_t) and the narrow
// strings of XML files and keys. The "ANSI code page" is UTF-8 here; invalid input becomes U+FFFD.
#pragma once

#include <string>

namespace Ostrel {

std::string wstring2astring(const std::wstring& text);
std::wstring astring2wstring(const std::string& text);
std::string vmstring2astring(const std::wstring& text);
std::wstring vmstring2wstring(const std::wstring& text);
std::string vmstring2utf8(const std::wstring& text);
std::wstring utf82vmtring(const std::string& text);

}  // namespace Ostrel
