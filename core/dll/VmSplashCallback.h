// A start-up task: runs its work and reports texts through the message sink when there is one.
#pragma once

namespace Ostrel {

class VmSplashMessage;

class VmSplashCallback {
public:
    virtual ~VmSplashCallback() {}
    // message may be null: then nothing is reported.
    virtual void doTask(VmSplashMessage* message) = 0;
};

}  // namespace Ostrel
