// Test support: a fresh temporary folder with files written into it, and the path by which the
// configuration (whose file paths are relative to the executable's folder) reaches a file in it.
#pragma once

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace Ostrel::test {

class VelTestFolder {
public:
    VelTestFolder()
    {
        std::string pattern = vmstring2utf8(VmFileUtil::tempDirectory()) + "velmora-test-XXXXXX";
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~VelTestFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    VelTestFolder(const VelTestFolder&) = delete;
    VelTestFolder& operator=(const VelTestFolder&) = delete;

    bool valid() const { return !m_path.empty(); }
    // Absolute, without a trailing separator.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // Writes the bytes as they are (no line-end translation); creates missing folders.
    std::string write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path target = file(name);
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << content;
        return target.string();
    }

    std::string makeFolder(const std::string& name) const
    {
        std::filesystem::create_directories(file(name));
        return file(name);
    }

private:
    std::string m_path;
};

// The path that, appended to VmFileUtil::moduleDirectory(), names the given absolute path:
// one "/.." per component of the executable's folder, then the absolute path.
inline std::wstring relativeToModule(const std::string& absolute)
{
    std::wstring up;
    for (wchar_t c : VmFileUtil::moduleDirectory()) {
        if (c == L'/')
            up += L"/..";
    }
    return up + utf82vmtring(absolute);
}

}  // namespace Ostrel::test
