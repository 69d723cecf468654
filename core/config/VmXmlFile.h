// Loading XML that users bring from elsewhere (language files, and the design files to come) without
// letting the file block, exhaust memory or overflow the stack of the parser.
#pragma once

#include <cstddef>
#include <string>

class TiXmlDocument;

namespace Ostrel {

// TinyXML recurses once per element level; far below where the stack ends, far above real files.
constexpr size_t kMaxXmlDepth = 1000;
constexpr size_t kMaxXmlFileBytes = 64u << 20;

// The deepest element nesting TinyXML would reach parsing text (never less; more only for text it
// would refuse anyway).
size_t VmXmlNestingDepth(const std::string& text);

// Parses text as UTF-8 into document after checking its nesting; a leading byte-order mark is
// skipped. False with the reason in error.
bool VmParseXml(const std::string& text, TiXmlDocument& document, std::string& error);

// Reads a regular file of at most kMaxXmlFileBytes and parses it as VmParseXml does.
bool VmLoadXmlFile(const std::string& path, TiXmlDocument& document, std::string& error);

}  // namespace Ostrel
