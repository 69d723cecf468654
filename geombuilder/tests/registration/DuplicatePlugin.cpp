// A second plug-in that registers "VLineSource" again, after the real one: its creator must be
// refused. It also registers a probe key so the test can tell that it loaded.
#include "geomex/TBuilderCreator.h"
#include "geomex/VBuildResult.h"
#include "geomex/VBuildSource.h"
#include "geomex/VBuilderFactory.h"

#include <memory>

namespace {

class DuplicateLineSource : public Ostrel::VBuildSource {
    VM_DECLARE_CLASS_ID(DuplicateLineSource)

protected:
    bool doBuild(Ostrel::VBuildResult*) override { return false; }
};

void Register(const wchar_t* key)
{
    auto creator = std::make_unique<Ostrel::TBuilderCreator<DuplicateLineSource>>(key);
    if (Ostrel::TSingleton<Ostrel::VBuilderFactory>::Instance().AddCreator(key, creator.get()))
        creator.release();
}

struct Registration {
    Registration()
    {
        Register(L"VLineSource");
        Register(L"DuplicateLineProbe");
    }
};

const Registration s_registration;

}  // namespace
