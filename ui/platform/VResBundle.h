// A satellite: a folder of resources beside the library that uses it, holding its pictures as
// bitmap/<id>.png. The "resource handle" of this library is a pointer to one bundle, null for the host.
#pragma once

#include <string>

class VResBundle {
public:
    // The bundle of an existing folder, or null with the reason.
    static VResBundle* Open(const std::string& folder, std::string& error);

    const std::string& Folder() const { return m_folder; }
    std::string BitmapFile(unsigned id) const;

private:
    explicit VResBundle(const std::string& folder) : m_folder(folder) {}
    std::string m_folder;
};

using VResHandle = const VResBundle*;

// The bundle in which this library's resources are looked up now; null until a library installs one.
VResHandle VGetResourceHandle();
void VSetResourceHandle(VResHandle handle);
