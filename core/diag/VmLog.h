// The plain log file "velmora.log": created (or emptied) in the current folder when the log is first
// used, then one line per Output, each written through at once.
#pragma once

#include "core/base/TSingleton.h"

#include <mutex>
#include <string>

namespace Ostrel {

class VmLog {
public:
    VmLog(const VmLog&) = delete;
    VmLog& operator=(const VmLog&) = delete;

    // Writes the text and a line end. Nothing is reported when the file could not be opened.
    void Output(const std::wstring& text);

private:
    friend class TSingleton<VmLog>;
    VmLog();
    ~VmLog();

    std::mutex m_mutex;
    int m_fd = -1;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmLog);
