// A plug-in's application, registered from its static initialiser the way a user-interface library does.
#include "ui/framework/VwAppManager.h"

namespace {

class TestApplication : public VwApplication {
public:
    bool onInitInstance() override { return true; }
    void onExitInstance() override {}
};

const bool s_registered = [] {
    auto* app = new TestApplication;
    if (!Ostrel::TSingleton<VwAppManager>::Instance().addApplication(L"ModuleApplication", app))
        delete app;
    return true;
}();

}  // namespace
