// Sink for the one-line texts that start-up tasks report; the splash window implements it.
#pragma once

#include <string>

namespace Ostrel {

class VmSplashMessage {
public:
    virtual ~VmSplashMessage() {}
    virtual void SetMessage(const std::wstring& text) = 0;
};

}  // namespace Ostrel
