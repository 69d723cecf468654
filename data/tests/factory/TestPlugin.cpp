// A plug-in that registers one entity builder while it loads, to show that a plug-in and the
// program share the entity factory.
#include "core/base/TSingleton.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "data/VrEntityFactory.h"

namespace {

using namespace Ostrel;

class VrPluginTestEntityBuilder : public VrEntityBuilder {
    VM_DECLARE_CLASS_ID(VrPluginTestEntityBuilder)

public:
    VrEntity* CreateEntity() override
    {
        auto* entity = new VrEntity;
        entity->SetEntityBuilder(getDynamicClassId().getName());
        return entity;
    }
};

struct Registration {
    Registration()
    {
        auto* builder = new VrPluginTestEntityBuilder;
        if (!TSingleton<VrEntityFactory>::Instance().Register(builder))
            delete builder;
    }
} const g_registration;

}  // namespace
