// Process-wide holder of the current progress-indicator creator; never without one.
#pragma once

#include "core/base/TSingleton.h"

#include <memory>

namespace Ostrel {

class VmProgressIndicatorCreator;

class VmProgressIndicatorManager {
public:
    VmProgressIndicatorManager();
    ~VmProgressIndicatorManager();
    VmProgressIndicatorManager(const VmProgressIndicatorManager&) = delete;
    VmProgressIndicatorManager& operator=(const VmProgressIndicatorManager&) = delete;

    // Takes ownership and deletes the creator it replaces; null installs a base creator. Handing in the
    // current creator again keeps it.
    void SetCreator(VmProgressIndicatorCreator* creator);
    VmProgressIndicatorCreator* GetCreator() const;

private:
    std::unique_ptr<VmProgressIndicatorCreator> m_creator;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmProgressIndicatorManager);
