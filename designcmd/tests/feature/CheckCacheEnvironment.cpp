// The kernel layer keeps its last results of booleans, fillets and chamfers for later checks until the
// process ends. Results these tests draw carry meshes, which the kernel holds through arrays whose
// stored pointer lies before the array's memory, so the leak checker at exit would report them as
// lost. Cutting a few plain boxes at the end moves the drawn results out of that store.
#include <gtest/gtest.h>

#include <memory>

#include "core/math/Vector3.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"

namespace {

using Ostrel::VBrepTools;
using Ostrel::VBrepTools3d;
using Ostrel::VTopoShape;
using VMath::Vector3;

class CheckCacheEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        // More than the store keeps.
        for (int i = 0; i < 20; ++i) {
            const std::unique_ptr<VTopoShape> box(
                VBrepTools3d::MakeBox(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(10.0 + i, 10, 10)));
            const std::unique_ptr<VTopoShape> tool(
                VBrepTools3d::MakeBox(Vector3(5, 5, 5), Vector3(0, 0, 1), Vector3(10, 10, 10)));
            const std::unique_ptr<VTopoShape> cut(VBrepTools::Boolean(box.get(), tool.get(), Ostrel::BOOLEAN_CUT));
        }
    }
};

::testing::Environment* const g_checkCache = ::testing::AddGlobalTestEnvironment(new CheckCacheEnvironment);

}  // namespace
