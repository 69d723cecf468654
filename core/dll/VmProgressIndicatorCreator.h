// Makes the progress indicators of long operations; the ribbon status bar installs one that makes
// progress bars, the base makes indicators that show nothing.
#pragma once

#include <memory>

namespace Ostrel {

class VmProgressIndicator;

class VmProgressIndicatorCreator {
public:
    virtual ~VmProgressIndicatorCreator() {}
    virtual std::unique_ptr<VmProgressIndicator> Create();
};

}  // namespace Ostrel
