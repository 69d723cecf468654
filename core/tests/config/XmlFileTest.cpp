// The nesting check before TinyXML: it must never see less nesting than TinyXML builds (else a file
// could smuggle a stack-overflowing depth past it), and must see the same on files TinyXML accepts.
#include "core/config/VmXmlFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tinyxml.h>

using namespace Ostrel;

namespace {

// Counts elements along the deepest branch; the starting node is not counted, and text or comments
// add nothing. "<a><b/></a>" gives 2 from the document: 1 for a plus 1 for b.
size_t TreeDepth(const TiXmlNode* node)
{
    size_t deepest = 0;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement())
            deepest = std::max(deepest, 1 + TreeDepth(child));
    }
    return deepest;
}

// The depth is filled in even when ok is false, because TinyXML keeps the part of the tree it
// built before the error.
struct Parsed {
    bool ok;
    size_t depth;
};

Parsed ParseRaw(const std::string& text)
{
    // TinyXML reads a zero-terminated text, so anything behind an embedded zero is cut off;
    // without a zero, find gives npos and the whole text stays.
    std::string padded = text.substr(0, text.find('\0'));
    // The extra zeros keep TinyXML inside the buffer when the text ends in a truncated multi-byte
    // lead such as "\xF0" and it steps over the bytes that should follow.
    padded.append(8, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return {!document.Error(), TreeDepth(&document)};
}

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

}  // namespace

TEST(XmlNesting, SeesWhatTinyXmlBuilds)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "<a><b/><c><d></d></c><e x='1'/></a>"},
        {"markup that holds tags", "<?xml version=\"1.0\"?><!-- <x><y> --><!DOCTYPE z [<!ENTITY q 'r'>]>"
                                   "<a x='>' y=\"/><b>\"><![CDATA[<c><d>]]><b>t &lt; &#x3c; &#60;</b></a>"},
        {"a declaration with a quoted end", "<?xml version='a>b'?><a><b></b></a>"},
        {"unquoted attribute", "<a x=1><b y=2/></a>"},
        {"multi-byte lead before a tag", "<a>\xE3<b><c></c></b></a>"},
        {"multi-byte lead before a quote", "<a x=\"\xE3\"><b><c></c></b></a>\">"},
        {"hex entity spanning tags", "<a>&#x<b><c>x;<d></d></a>"},
        {"decimal entity spanning tags", "<a>&#<b><c>#;<d></d></a>"},
        {"byte-order marks inside", "<a\xEF\xBB\xBF><b></b\xEF\xBB\xBF></a>"},
        {"mismatched end tags", "<a><b></a></b>"},
        {"text after the root", "<a></a>text<b><c></c></b>"},
        {"truncated lead at the end", "<a><b>\xF0"},
        {"deep and unfinished", Repeat("<a>", 1500) + "<b x='"},
        {"deep and closed", Repeat("<a>", 1200) + Repeat("</a>", 1200)},
        {"byte-order mark first", "\xEF\xBB\xBF<a><b/></a>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Parsed parsed = ParseRaw(c.text);
        const size_t checked = VmXmlNestingDepth(c.text);
        // This must hold for broken files too, since TinyXML builds nodes before it notices an
        // error.
        EXPECT_GE(checked, parsed.depth);
        // Equality is asked only of texts that TinyXML accepts; on broken ones the check may count
        // more than was built.
        if (parsed.ok) {
            EXPECT_EQ(checked, parsed.depth);
        }
    }
    // The deepest branch is a, c, d; the sibling b does not add to it.
    EXPECT_EQ(VmXmlNestingDepth("<a><b/><c><d></d></c></a>"), 3u);
    // Counting goes on past the limit of 1000 that VmParseXml applies.
    EXPECT_EQ(VmXmlNestingDepth(Repeat("<a>", 1200) + Repeat("</a>", 1200)), 1200u);
}

// Random texts over the characters that steer TinyXML: the check never sees less than it builds.
TEST(XmlNesting, NeverBelowTinyXmlOnRandomMarkup)
{
    // Whole tags and markers stand beside single characters, so that random picks also form nested
    // elements, comments and CDATA sections, not just noise.
    const std::string alphabet[] = {"<", ">", "/", "a", "b", "\"", "'", "=", " ", "&", "#", "x", ";", "!", "-",
                                    "[", "]", "?", "\xE3", "\xF0", "\xEF\xBB\xBF", "<a>", "</a>", "<!--", "-->",
                                    "<![CDATA[", "]]>", "<?xml ", "version=", "&#x", "&#"};
    // The fixed seed repeats the same random sequence on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    // Both bounds are inclusive, hence the size minus one.
    std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1), length(1, 60);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (size_t n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        const Parsed parsed = ParseRaw(text);
        const size_t checked = VmXmlNestingDepth(text);
        // Stops at the first failing text and prints it, instead of reporting up to 20000 of them.
        ASSERT_GE(checked, parsed.depth) << text;
        if (parsed.ok) {
            ASSERT_EQ(checked, parsed.depth) << text;
        }
    }
}

TEST(XmlNesting, TooDeepIsRefusedBeforeParsing)
{
    TiXmlDocument document;
    std::string error;
    // The limit is inclusive: 1000 levels still parse and 1001 are refused.
    EXPECT_TRUE(VmParseXml(Repeat("<a>", 1000) + Repeat("</a>", 1000), document, error)) << error;
    // A fresh document, so that the last check can show that the refused text left no nodes in it.
    TiXmlDocument deeper;
    EXPECT_FALSE(VmParseXml(Repeat("<a>", 1001) + Repeat("</a>", 1001), deeper, error));
    EXPECT_EQ(error, "elements nested deeper than 1000 levels");
    EXPECT_EQ(deeper.FirstChild(), nullptr);
}
