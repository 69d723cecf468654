// Reading the project-type list and creating the new project's folder.
#include "ui/model/VwNewFileModel.h"

#include "core/base/TSingleton.h"
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "core/config/VmConfigOption.h"
#include "core/platform/VmPlatformFiles.h"

#include <cerrno>
#include <cstring>
#include <cwctype>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ostrel;

// Proposes a project name, reads the list of project types and prepares the new project's folder.
// The constructor takes the name from the process-wide counter, ListFile gives the path that
// ReadList can parse, and Accept checks the user's choice. Accept creates or adopts the folder and
// makes it current before it updates location and the counter.
int& VwProjectCounter()
{
    static int counter = 1;
    return counter;
}

VwNewFileModel::VwNewFileModel(const std::wstring& folder)
    : name(L"Project" + std::to_wstring(VwProjectCounter())), location(folder)
{
}

std::wstring VwNewFileModel::TemplateFolder()
{
    std::wstring folder = VmFileUtil::moduleDirectory() + TSingleton<VmConfigOption>::Instance().getProjectTypePath();
    // A backslash is an ordinary file-name character here, so configured paths that use it as a
    // separator are converted.
    for (wchar_t& c : folder) {
        if (c == L'\\')
            c = L'/';
    }
    if (folder.empty() || folder.back() != L'/')
        folder += L'/';
    return folder;
}

std::wstring VwNewFileModel::ListFile()
{
    return TemplateFolder() + TSingleton<VmConfigOption>::Instance().getProjectIndexFile();
}

std::vector<VwProjectTypeEntry> VwNewFileModel::ReadList(const std::wstring& file)
{
    std::string contents, error;
    if (!platform::readFile(vmstring2utf8(file), contents, error))
        return {};
    const std::wstring text = utf82vmtring(contents);
    // The slash is kept: "/a/b/list.txt" gives "/a/b/". Without a slash, npos + 1 wraps to 0 and
    // the folder is empty.
    const std::wstring folder = file.substr(0, file.rfind(L'/') + 1);
    std::vector<VwProjectTypeEntry> entries;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring fields[4];
        size_t pos = start;
        // Each field is one word. Missing fields stay empty and words after the fourth are
        // ignored; a carriage return counts as white space, so CRLF files read the same.
        for (std::wstring& field : fields) {
            while (pos < end && std::iswspace(text[pos]))
                ++pos;
            while (pos < end && !std::iswspace(text[pos]))
                field += text[pos++];
        }
        if (!fields[0].empty())
            entries.push_back({fields[0], fields[1], folder + fields[2], fields[3]});
        start = end + 1;
    }
    return entries;
}

bool VwNewFileModel::Accept(bool typeChosen, std::wstring& message)
{
    if (!typeChosen) {
        message = L"请选择项目类型！";
        return false;
    }
    // The name becomes exactly one folder level below location; these names would point elsewhere
    // or span several levels.
    if (name.empty() || name == L"." || name == L".." || name.find_first_of(L"/\\") != std::wstring::npos) {
        message = L"The project name must not be empty, \".\" or \"..\", nor hold \"/\" or \"\\\".";
        return false;
    }
    std::wstring folder = location.empty() ? L"/" : location;
    // Made absolute now: once the project folder is the current one, a relative path names nothing.
    if (folder.front() != L'/')
        folder = VmFileUtil::currentDirectory() + L'/' + folder;
    if (folder.back() != L'/')
        folder += L'/';
    // With "/home/u" current, location "work" and name "Project1" give "/home/u/work/Project1/".
    folder += name + L'/';
    const std::string path = vmstring2utf8(folder);
    if (::mkdir(path.c_str(), 0777) != 0) {
        // Saved at once, because the calls below can overwrite errno.
        const int error = errno;
        // mkdir creates one level only, so this means that the chosen location itself is missing.
        if (error == ENOENT) {
            message = L"目录不存在，请重新选择目录！";
            return false;
        }
        struct stat st {};
        // EEXIST is also reported for a plain file of that name, so stat must confirm a folder.
        if (error != EEXIST || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            message = L"Cannot create the project folder " + folder + L": " + utf82vmtring(std::strerror(error));
            return false;
        }
        // Creating files in a folder needs both write and search permission.
        if (::access(path.c_str(), W_OK | X_OK) != 0) {
            message = L"The project folder " + folder + L" cannot be written to.";
            return false;
        }
        // The new document saves itself there at once and would replace that project.
        if (platform::pathExists(path + vmstring2utf8(name) + ".velm")) {
            message = L"The folder " + folder + L" already holds the project " + name + L".velm.";
            return false;
        }
    }
    // The last step that can fail; location and the counter change only after it, so a retry
    // starts from the same proposal.
    if (::chdir(path.c_str()) != 0) {
        message = L"Cannot enter the project folder " + folder + L": " + utf82vmtring(std::strerror(errno));
        return false;
    }
    location = folder;
    ++VwProjectCounter();
    return true;
}
