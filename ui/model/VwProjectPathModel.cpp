// Editing and storing the project search paths.
#include "ui/model/VwProjectPathModel.h"

#include "core/base/VmProjectPathList.h"

using namespace Ostrel;

// Edits a private copy of the search paths, which replaces the caller's list in Accept only once
// the list file is written.
void VwProjectPathModel::Add(const std::wstring& folder)
{
    if (folder.empty())
        return;
    m_paths.AddPath(folder.back() == L'/' ? folder : folder + L'/');
}

void VwProjectPathModel::Remove(size_t index)
{
    std::vector<std::wstring> kept = Paths();
    if (index >= kept.size())
        return;
    kept.erase(kept.begin() + static_cast<long>(index));
    // The list is emptied and refilled with the kept paths as they were stored, so no separator is
    // added a second time.
    m_paths = VmPathParser();
    for (const std::wstring& path : kept)
        m_paths.AddPath(path);
}

bool VwProjectPathModel::Accept(VmPathParser& target, std::wstring& message) const
{
    std::wstring error;
    if (!VmProjectPathList::write(Paths(), error)) {
        message = L"The project paths were not saved. " + error;
        return false;
    }
    target = m_paths;
    return true;
}
