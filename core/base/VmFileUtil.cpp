// Wide-string front of the platform's file services.
#include "core/base/VmFileUtil.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmPlatformFiles.h"

namespace Ostrel {

// Each method passes straight through to one platform call, turning its UTF-8 result into a wide
// string, or the wide path into UTF-8 before the call.
std::wstring VmFileUtil::currentDirectory()
{
    return utf82vmtring(platform::currentFolder());
}

std::wstring VmFileUtil::moduleDirectory()
{
    return utf82vmtring(platform::executableFolder());
}

std::wstring VmFileUtil::tempDirectory()
{
    return utf82vmtring(platform::tempFolder());
}

bool VmFileUtil::isFileExist(const std::wstring& path)
{
    return platform::pathExists(vmstring2utf8(path));
}

}  // namespace Ostrel
