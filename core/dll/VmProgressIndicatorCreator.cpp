// Base creator: plain indicators.
#include "core/dll/VmProgressIndicatorCreator.h"

#include "core/dll/VmProgressIndicator.h"

namespace Ostrel {

std::unique_ptr<VmProgressIndicator> VmProgressIndicatorCreator::Create()
{
    return std::make_unique<VmProgressIndicator>();
}

}  // namespace Ostrel
