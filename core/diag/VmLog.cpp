// The log file, opened without following a symbolic link and written in UTF-8.
#include "core/diag/VmLog.h"

#include "core/base/TSingletonImpl.h"
#include "core/base/VmStringConverter.h"
#include "core/diag/VmWriteAll.h"

#include <fcntl.h>
#include <unistd.h>

VM_SINGLETON_INSTANTIATE(Ostrel::VmLog);

namespace Ostrel {

VmLog::VmLog()
    : m_fd(::open("velmora.log", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666))
{
}

VmLog::~VmLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void VmLog::Output(const std::wstring& text)
{
    if (m_fd < 0)
        return;
    const std::string line = vmstring2utf8(text) + '\n';
    std::lock_guard<std::mutex> lock(m_mutex);
    VmWriteAll(m_fd, line.data(), line.size());
}

}  // namespace Ostrel
