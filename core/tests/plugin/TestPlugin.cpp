// A test plug-in: its static initialiser registers its name in VelCore's process-wide string table.
#include "core/tests/plugin/TestPluginRegistry.h"

#include "core/base/VmStringConverter.h"

#define VEL_TEST_STRINGIFY2(x) #x
#define VEL_TEST_STRINGIFY(x) VEL_TEST_STRINGIFY2(x)

namespace {

struct Registration {
    Registration()
    {
        try {
            auto& strings = Ostrel::TSingleton<Ostrel::VmLocalizationManager>::Instance();
            const std::wstring name = Ostrel::utf82vmtring(VEL_TEST_STRINGIFY(VEL_TEST_PLUGIN_NAME));
            strings.AddString(Ostrel::test::kTestPluginOrderKey, Ostrel::test::loadedTestPlugins() + name + L";");
        } catch (...) {
            // Nothing thrown may leave a static initialiser.
        }
    }
};

const Registration s_registration;

}  // namespace
