// Loading the plug-in registers every kind under its class name; a later library cannot take a key.
#include "designdata/VmDesginPluginLoader.h"

#include "core/base/VmStringConverter.h"
#include "core/config/VmConfigOption.h"
#include "geombuilder/VLineConstraint.h"
#include "geombuilder/tests/support/BuilderKeys.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VConstraintManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrel;

namespace {

class Registration : public ::testing::Test {
protected:
    // The plug-in, then a library that registers "VLineSource" again, as a configuration names them.
    static void SetUpTestSuite()
    {
        VmConfigOption& config = TSingleton<VmConfigOption>::Instance();
        for (const wchar_t* section : VmDesginPluginLoader::kPluginSections)
            config.getOptions(section).clear();
        config.getOptions(L"PlatformPlugins")[L"GeomBuilder"] = L"libVelGeomBuilder.so";
        config.getOptions(L"BusinessPlugins")[L"Duplicate"] = L"libVelGeomBuilderTestDuplicate.so";
        VmDesginPluginLoader().doTask(nullptr);
    }
};

TEST_F(Registration, EveryBuilderKeyCreatesItsKind)
{
    const std::vector<std::wstring>& keys = PluginTest::BuilderKeys();
    VBuildManager graph;
    for (const std::wstring& key : keys) {
        VBuildSource* step = graph.CreateBuilder(key);
        ASSERT_NE(step, nullptr) << vmstring2astring(key);
        EXPECT_EQ(step->getDynamicClassId().getName(), key);
        EXPECT_TRUE(step->IsModified());
        EXPECT_EQ(step->GetOutput(), nullptr);
    }
    EXPECT_EQ(graph.GetSourceCount(), static_cast<int>(keys.size()));
    EXPECT_EQ(graph.CreateBuilder(L"vlinesource"), nullptr);
}

TEST_F(Registration, LineConstraintIsRegistered)
{
    VConstraintManager constraints;
    VConstraint* constraint = constraints.CreateConstraint(L"VLineConstraint");
    ASSERT_NE(constraint, nullptr);
    EXPECT_EQ(static_cast<VLineConstraint*>(constraint)->getDynamicClassId().getName(), L"VLineConstraint");
    EXPECT_NE(constraint->GetParameter(L"Line_Length"), nullptr);
}

// The second library loaded (its probe key is there) but "VLineSource" keeps the first creator.
TEST_F(Registration, ASecondRegistrationOfAKeyChangesNothing)
{
    ASSERT_NE(TSingleton<VBuilderFactory>::Instance().GetCreator(L"DuplicateLineProbe"), nullptr);
    VBuildManager graph;
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getDynamicClassId().getName(), L"VLineSource");
}

}  // namespace
