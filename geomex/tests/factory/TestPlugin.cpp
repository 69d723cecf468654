// A plug-in that registers one builder creator and one constraint creator while it loads, to show
// that a plug-in and the program share the factories.
#include "core/base/TSingleton.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VConstraintFactory.h"

namespace {

using namespace Ostrel;

class PluginBuilderCreator : public VBuilderCreator {
public:
    PluginBuilderCreator() : VBuilderCreator(L"VPluginTestStep") {}
    VBuildSource* Create() override { return nullptr; }
};

class PluginConstraintCreator : public VConstraintCreator {
public:
    PluginConstraintCreator() : VConstraintCreator(L"VPluginTestConstraint") {}
    VConstraint* Create() override { return nullptr; }
};

struct Registration {
    Registration()
    {
        auto* builder = new PluginBuilderCreator;
        if (!TSingleton<VBuilderFactory>::Instance().AddCreator(builder->GetKey(), builder))
            delete builder;
        auto* constraint = new PluginConstraintCreator;
        if (!TSingleton<VConstraintFactory>::Instance().AddCreator(constraint->GetKey(), constraint))
            delete constraint;
    }
} const g_registration;

}  // namespace
