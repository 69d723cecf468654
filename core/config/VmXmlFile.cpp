// The nesting check walks the text with TinyXML 2.6's own rules (how it steps over characters,
// entities, quotes, comments and other markup), without recursing, so that it sees every element
// start and end where TinyXML will.
#include "core/config/VmXmlFile.h"

#include "core/platform/VmPlatformFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <tinyxml.h>

namespace Ostrel {

namespace {

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isAlpha(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte);
}

bool isNameChar(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == ':';
}

bool startsWith(const char* p, const char* tag, bool ignoreCase = false)
{
    for (; *tag; ++p, ++tag) {
        if (!*p)
            return false;
        const bool same = ignoreCase ? std::tolower(static_cast<unsigned char>(*p)) == *tag : *p == *tag;
        if (!same)
            return false;
    }
    return true;
}

// Blanks, and the three byte sequences TinyXML takes for byte-order marks.
const char* skipSpace(const char* p)
{
    while (*p) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        if (u[0] == 0xef && ((u[1] == 0xbb && u[2] == 0xbf) || (u[1] == 0xbf && (u[2] == 0xbe || u[2] == 0xbf)))) {
            p += 3;
            continue;
        }
        if (!isSpace(*p))
            break;
        ++p;
    }
    return p;
}

const char* readName(const char* p)
{
    if (!*p || !(isAlpha(*p) || *p == '_'))
        return nullptr;
    while (*p && isNameChar(*p))
        ++p;
    return p;
}

// TinyXML's character step: a UTF-8 lead byte takes its whole sequence (whatever follows it), and a
// numeric entity runs to its ';' as long as the digits before it are digits back to the '#' or 'x'.
const char* nextChar(const char* p)
{
    const unsigned char lead = static_cast<unsigned char>(*p);
    int length = 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    if (length > 1)
        return p + length;  // the text is padded, so this stays inside the buffer
    if (*p != '&' || p[1] != '#' || !p[2])
        return p + 1;
    const bool hex = p[2] == 'x';
    if (hex && !p[3])
        return nullptr;
    const char* semicolon = std::strchr(p + (hex ? 3 : 2), ';');
    if (!semicolon)
        return nullptr;
    for (const char* q = semicolon - 1; *q != (hex ? 'x' : '#'); --q) {
        if (!(std::isdigit(static_cast<unsigned char>(*q)) || (hex && std::isxdigit(static_cast<unsigned char>(*q)))))
            return nullptr;
    }
    return semicolon + 1;
}

// Text up to and past endTag; null when the text ends first or nothing follows endTag.
const char* readText(const char* p, const char* endTag, bool trim)
{
    if (trim)
        p = skipSpace(p);
    while (p && *p && !startsWith(p, endTag))
        p = nextChar(p);
    if (p && *p)
        p += std::strlen(endTag);
    return p && *p ? p : nullptr;
}

// Up to the end of the attribute's value.
const char* readAttribute(const char* p)
{
    p = readName(skipSpace(p));
    if (!p || !*p)
        return nullptr;
    p = skipSpace(p);
    if (*p != '=')
        return nullptr;
    p = skipSpace(p + 1);
    if (*p == '\'' || *p == '"') {
        const char quote[2] = {*p, 0};
        return readText(p + 1, quote, false);
    }
    for (; *p && !isSpace(*p) && *p != '/' && *p != '>'; ++p) {
        if (*p == '\'' || *p == '"')
            return nullptr;
    }
    return p;
}

const char* readDeclaration(const char* p)
{
    p += 5;
    while (p && *p) {
        if (*p == '>')
            return p + 1;
        p = skipSpace(p);
        if (startsWith(p, "version", true) || startsWith(p, "encoding", true) || startsWith(p, "standalone", true)) {
            p = readAttribute(p);
        } else {
            while (*p && *p != '>' && !isSpace(*p))
                ++p;
        }
    }
    return nullptr;
}

const char* readUnknown(const char* p)
{
    ++p;
    while (*p && *p != '>')
        ++p;
    return *p ? p + 1 : p;
}

// Bytes, not characters, up to and past endTag.
const char* readRaw(const char* p, const char* endTag)
{
    while (*p && !startsWith(p, endTag))
        ++p;
    if (*p)
        p += std::strlen(endTag);
    return p;
}

enum class Tag { Error, Open, Empty };

// An element's start tag up to its '>' (Open) or "/>" (Empty).
Tag readStartTag(const char*& p)
{
    p = readName(skipSpace(p + 1));
    if (!p || !*p)
        return Tag::Error;
    for (;;) {
        p = skipSpace(p);
        if (!*p)
            return Tag::Error;
        if (*p == '/') {
            if (p[1] != '>')
                return Tag::Error;
            p += 2;
            return Tag::Empty;
        }
        if (*p == '>') {
            ++p;
            return Tag::Open;
        }
        p = readAttribute(p);
        if (!p || !*p)
            return Tag::Error;
    }
}

// A node that holds no elements; null on an error.
const char* readLeaf(const char* p)
{
    if (startsWith(p, "<?xml", true))
        return readDeclaration(p);
    if (startsWith(p, "<!--"))
        return readRaw(p + 4, "-->");
    if (startsWith(p, "<![CDATA[")) {
        p = readRaw(p + 9, "]]>");
        return *p ? p : nullptr;
    }
    return readUnknown(p);
}

bool isElementStart(const char* p)
{
    return !startsWith(p, "<?xml", true) && !startsWith(p, "<!") && (isAlpha(p[1]) || p[1] == '_');
}

size_t nestingDepth(const char* text)
{
    size_t depth = 0;
    size_t deepest = 0;
    const char* p = skipSpace(text);
    const char* node = p;
    // TinyXML stops at the first node it cannot read, as this walk does; should the two ever part
    // ways there, every '<' left is taken to open one more level.
    auto error = [&](bool element) {
        const char* rest = node + 1;
        const size_t opens = (element ? 1 : 0) + static_cast<size_t>(std::count(rest, rest + std::strlen(rest), '<'));
        return std::max(deepest, depth + opens);
    };
    while (*p) {
        node = p;
        if (*p != '<') {
            if (depth == 0)
                break;  // the document ends at text outside its elements
            p = readText(p, "<", true);
            if (!p)
                return error(false);
            --p;
        } else if (depth > 0 && startsWith(p, "</")) {
            p = std::strchr(p, '>');
            if (!p)
                return error(false);
            ++p;
            --depth;
        } else if (isElementStart(p)) {
            const Tag tag = readStartTag(p);
            if (tag == Tag::Error)
                return error(true);
            // An empty element is one more level of the parser's recursion too.
            deepest = std::max(deepest, depth + 1);
            if (tag == Tag::Open)
                ++depth;
        } else {
            p = readLeaf(p);
            // Outside any element TinyXML just stops there, keeping what it read, without an error.
            if (!p)
                return depth == 0 ? deepest : error(false);
        }
        p = skipSpace(p);
    }
    return deepest;
}

}  // namespace

size_t VmXmlNestingDepth(const std::string& text)
{
    // TinyXML reads up to the first zero byte; the padding lets a multi-byte step near the end land
    // on zeros, as it does in the parser's own buffer.
    std::string padded = text.substr(0, text.find('\0'));
    padded.append(8, '\0');
    return nestingDepth(padded.c_str());
}

bool VmParseXml(const std::string& source, TiXmlDocument& document, std::string& error)
{
    std::string text = source.substr(0, source.find('\0'));
    platform::skipByteOrderMark(text);
    if (VmXmlNestingDepth(text) > kMaxXmlDepth) {
        error = "elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels";
        return false;
    }
    // TinyXML can step up to three bytes past a truncated UTF-8 sequence at the very end.
    text.append(8, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        error = document.ErrorDesc();
        return false;
    }
    return true;
}

bool VmLoadXmlFile(const std::string& path, TiXmlDocument& document, std::string& error)
{
    std::string text;
    return platform::readTextFile(path, text, error, kMaxXmlFileBytes) && VmParseXml(text, document, error);
}

}  // namespace Ostrel
