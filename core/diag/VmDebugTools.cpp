// Console output on standard error in UTF-8, with the banner written once per process.
#include "core/diag/VmDebugTools.h"

#include "core/base/VmStringConverter.h"
#include "core/diag/VmWriteAll.h"

#include <mutex>
#include <unistd.h>

namespace Ostrel {

namespace {

// Each message is built as one string, with the banner in front the first time, and written under
// a lock, so that lines from several threads do not mix.
constexpr std::size_t kWidth = 60;

std::string FramedLine(const std::string& text)
{
    std::string line = "*" + text;
    // Pads or cuts to 59 characters; the closing star makes 60, the width of the star rows.
    line.resize(kWidth - 1, ' ');
    return line + "*";
}

std::string Banner()
{
    const std::string stars(kWidth, '*');
    return stars + "\n" + FramedLine(std::string(15, ' ') + "Velmora Console v2010") + "\n" +
           FramedLine(std::string(15, ' ') + "Velmora diagnostics output") + "\n" + stars + "\n";
}

}  // namespace

void VmDebugTools::Output(const std::wstring& text)
{
    static std::mutex mutex;
    static bool bannerWritten = false;

    std::string output;
    std::lock_guard<std::mutex> lock(mutex);
    if (!bannerWritten) {
        output = Banner();
        // Set before the write, so a failed write does not bring the banner back.
        bannerWritten = true;
    }
    output += vmstring2utf8(text) + "\n";
    VmWriteAll(STDERR_FILENO, output.data(), output.size());
}

}  // namespace Ostrel
