// Configuration reader and language-file loader, and the configuration's process-wide instance.
#include "core/config/VmConfigOption.h"

#include "core/base/TSingletonImpl.h"
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/config/VmLocalizationManager.h"
#include "core/config/VmXmlFile.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmMessageHook.h"
#include "core/platform/VmPlatformFiles.h"

#include <tinyxml.h>

namespace Ostrel {

namespace {

// Turns two files below the executable's folder into settings and texts. loadConfigFile splits the
// ini text into lines, lets parseLine collect them in a temporary table and merges that into
// m_options; loadStringResource feeds the String elements of an XML file to the shared
// VmLocalizationManager. Call loadConfigFile first, because its StringResource entry decides which
// language file the other opens. Failures to read or parse are logged with path and reason.
const wchar_t* const kDefaultSection = L"Default";

// Stored paths may have been written on Windows.
std::string pathBelowModule(const std::wstring& relative)
{
    // Nothing is inserted between the folder and the relative path, so the latter must bring its
    // own leading separator.
    return platform::toNativeSeparators(vmstring2astring(VmFileUtil::moduleDirectory() + relative));
}

void logProblem(const wchar_t* what, const std::string& path, const std::string& problem)
{
    VmDiagnosticLog(std::wstring(what) + L" " + utf82vmtring(path) + L": " + utf82vmtring(problem));
}

// Reads the whole text file below the executable's folder; a failure is logged with its reason.
bool readBelowModule(const wchar_t* what, const std::wstring& relative, std::string& path, std::string& text)
{
    path = pathBelowModule(relative);
    std::string error;
    if (platform::readTextFile(path, text, error))
        return true;
    logProblem(what, path, error);
    return false;
}

using Sections = std::map<std::wstring, VmConfigOption::Options>;

// The caller keeps section between calls, so a header applies to the lines after it until the next
// header. Nothing is trimmed: spaces around '=' become part of key and value.
void parseLine(std::wstring line, std::wstring& section, Sections& sections)
{
    // A file written on Windows ends its lines with CR LF.
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    if (line.empty() || line.front() == L'#')
        return;
    if (line.front() == L'[' && line.back() == L']' && line.size() >= 2) {
        section = line.substr(1, line.size() - 2);
        if (section.empty())
            section = kDefaultSection;
        return;
    }
    const size_t equals = line.find(L'=');
    if (equals == std::wstring::npos)
        return;
    // Splits at the first '=' only: "a=b=c" stores "b=c" under "a". A repeated key keeps its last
    // value.
    sections[section][line.substr(0, equals)] = line.substr(equals + 1);
}

}  // namespace

// The reference points into m_options, so writing through it changes the stored settings; std::map
// keeps it valid while other sections are added.
VmConfigOption::Options& VmConfigOption::getOptions(const std::wstring& section)
{
    return m_options[section];
}

bool VmConfigOption::loadConfigFile()
{
    std::string path;
    std::string text;
    if (!readBelowModule(L"Configuration file", m_configFile, path, text)) {
        VmMessageBox(L"Failed to open config file.");
        return false;
    }

    const std::wstring content = astring2wstring(text);
    Sections read;
    std::wstring section = kDefaultSection;
    for (size_t begin = 0; begin < content.size();) {
        size_t end = content.find(L'\n', begin);
        // The last line may lack a line feed; end then becomes the size and begin one more, which
        // ends the loop.
        if (end == std::wstring::npos)
            end = content.size();
        parseLine(content.substr(begin, end - begin), section, read);
        begin = end + 1;
    }

    // Merges key by key, so options the file does not mention keep their values.
    for (auto& entry : read) {
        Options& options = m_options[entry.first];
        for (auto& keyValue : entry.second)
            options[keyValue.first] = keyValue.second;
    }
    const Options& defaults = m_options[kDefaultSection];
    const auto resource = defaults.find(L"StringResource");
    if (resource != defaults.end())
        m_stringResourceFile = resource->second;
    return true;
}

bool VmConfigOption::loadStringResource()
{
    const std::string path = pathBelowModule(m_stringResourceFile);
    TiXmlDocument document;
    std::string error;
    if (!VmLoadXmlFile(path, document, error)) {
        logProblem(L"Language file", path, error);
        return false;
    }
    const TiXmlElement* resource = document.FirstChildElement("Velmora.Resource");
    if (!resource) {
        logProblem(L"Language file", path, "no Velmora.Resource element");
        return false;
    }
    VmLocalizationManager& strings = TSingleton<VmLocalizationManager>::Instance();
    for (const TiXmlElement* item = resource->FirstChildElement("String"); item;
         item = item->NextSiblingElement("String")) {
        const char* source = item->Attribute("source");
        const char* target = item->Attribute("target");
        // An entry lacking either attribute is skipped; an empty target is still stored.
        if (source && target)
            strings.AddString(source, utf82vmtring(target));
    }
    return true;
}

}  // namespace Ostrel

VM_SINGLETON_INSTANTIATE(Ostrel::VmConfigOption);
