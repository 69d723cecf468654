// The progress manager and its process-wide instance.
#include "core/dll/VmProgressIndicatorManager.h"

#include "core/base/TSingletonImpl.h"
#include "core/dll/VmProgressIndicatorCreator.h"

namespace Ostrel {

// Starts with a base creator and swaps it on request, so GetCreator() has an object to return from
// construction on.
VmProgressIndicatorManager::VmProgressIndicatorManager()
    : m_creator(std::make_unique<VmProgressIndicatorCreator>())
{
}

VmProgressIndicatorManager::~VmProgressIndicatorManager() = default;

void VmProgressIndicatorManager::SetCreator(VmProgressIndicatorCreator* creator)
{
    // Resetting a unique_ptr to the pointer it already owns would delete the creator and leave
    // m_creator dangling.
    if (creator == m_creator.get())
        return;
    if (creator)
        m_creator.reset(creator);
    else
        m_creator = std::make_unique<VmProgressIndicatorCreator>();
}

VmProgressIndicatorCreator* VmProgressIndicatorManager::GetCreator() const
{
    return m_creator.get();
}

}  // namespace Ostrel

VM_SINGLETON_INSTANTIATE(Ostrel::VmProgressIndicatorManager);
