// Satellite folders and the current resource handle.
#include "ui/platform/VResBundle.h"

#include "core/platform/VmPlatformFiles.h"

namespace {

// Builds picture paths inside a satellite folder and keeps the current resource handle in one
// function-local static, which is null until it is set.
VResHandle& current()
{
    static VResHandle handle = nullptr;
    return handle;
}

}  // namespace

VResBundle* VResBundle::Open(const std::string& folder, std::string& error)
{
    if (!Ostrel::platform::isDirectory(folder)) {
        error = "no satellite folder " + folder;
        return nullptr;
    }
    // The caller owns the new bundle. VSetResourceHandle stores a bare pointer, so an installed
    // bundle must outlive its use.
    return new VResBundle(folder);
}

std::string VResBundle::BitmapFile(unsigned id) const
{
    return m_folder + "/bitmap/" + std::to_string(id) + ".png";
}

VResHandle VGetResourceHandle()
{
    return current();
}

void VSetResourceHandle(VResHandle handle)
{
    current() = handle;
}
