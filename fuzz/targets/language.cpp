// The language-file reader, and the nesting check before TinyXML: whatever TinyXML builds must never
// nest deeper than the check said, or a file could slip a stack-overflowing depth past it.
#include "core/config/VmConfigOption.h"
#include "core/config/VmLocalizationManager.h"
#include "core/config/VmXmlFile.h"
#include "fuzz/support/FuzzInput.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tinyxml.h>

namespace {

size_t Depth(const TiXmlNode* node)
{
    size_t deepest = 0;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement())
            deepest = std::max(deepest, 1 + Depth(child));
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput::File language("fuzz-language", ".rxml");
    static const FuzzInput::File config("fuzz-language", ".ini");
    static const bool ready = [] {
        FuzzInput::Quiet();
        const std::string line = "StringResource=" + std::string(language.relative.begin(), language.relative.end());
        config.write(reinterpret_cast<const uint8_t*>(line.data()), line.size());
        Ostrel::VmConfigOption options;
        options.setConfigFile(config.relative);
        return options.loadConfigFile();
    }();
    if (!ready)
        std::abort();

    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t checked = Ostrel::VmXmlNestingDepth(text);
    if (checked <= Ostrel::kMaxXmlDepth) {
        // The raw parse, as the loader does it, with the padding a truncated UTF-8 sequence needs.
        std::string padded = text.substr(0, text.find('\0'));
        padded.append(8, '\0');
        TiXmlDocument document;
        document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (Depth(&document) > checked)
            std::abort();
    }

    language.write(data, size);
    Ostrel::VmConfigOption options;
    options.setConfigFile(config.relative);
    if (options.loadConfigFile())
        options.loadStringResource();
    // The strings read go into the process-wide table; emptied so that it does not grow over the run.
    Ostrel::TSingleton<Ostrel::VmLocalizationManager>::Instance() = Ostrel::VmLocalizationManager();
    return 0;
}
