// Builder and constraint factories: ownership of creators, exact keys, one registry per process.
#include "core/base/TSingleton.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VConstraintFactory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace Ostrel;

namespace {

class CountingCreator : public VBuilderCreator {
public:
    CountingCreator(const std::wstring& key, int& deleted) : VBuilderCreator(key), m_deleted(deleted) {}
    ~CountingCreator() override { ++m_deleted; }
    VBuildSource* Create() override { return nullptr; }

private:
    int& m_deleted;
};

}  // namespace

TEST(BuilderFactory, DuplicateKeyKeepsTheFirstCreatorAndLeavesTheSecondToTheCaller)
{
    // The counter is declared outside the inner block because both creators write to it in their
    // destructors and it is read after they are gone.
    int deleted = 0;
    {
        VBuilderFactory factory;
        auto* first = new CountingCreator(L"VLineSource", deleted);
        CountingCreator second(L"VLineSource", deleted);
        EXPECT_TRUE(factory.AddCreator(L"VLineSource", first));
        // A refused creator stays with the caller. This one lives on the stack, so the factory
        // must not delete it.
        EXPECT_FALSE(factory.AddCreator(L"VLineSource", &second));
        EXPECT_EQ(factory.GetCreator(L"VLineSource"), first);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 2);  // the factory deleted the first, the second died on the stack
}

TEST(BuilderFactory, KeysAreCaseSensitiveAndRemovable)
{
    int deleted = 0;
    VBuilderFactory factory;
    auto* creator = new CountingCreator(L"VLineSource", deleted);
    ASSERT_TRUE(factory.AddCreator(L"VLineSource", creator));
    // Lookup needs the exact key: different case, a trailing space or an empty key finds nothing.
    EXPECT_EQ(factory.GetCreator(L"vlinesource"), nullptr);
    EXPECT_EQ(factory.GetCreator(L"VLineSource "), nullptr);
    EXPECT_EQ(factory.GetCreator(L""), nullptr);

    // Removing an unknown key does nothing and leaves the other entries in place.
    factory.RemoveCreator(L"VUnknown");
    EXPECT_EQ(factory.GetCreator(L"VLineSource"), creator);
    factory.RemoveCreator(L"VLineSource");
    EXPECT_EQ(factory.GetCreator(L"VLineSource"), nullptr);
    // RemoveCreator deletes the creator at once and not when the factory ends, so the creator
    // pointer may not be used from here on.
    EXPECT_EQ(deleted, 1);
}

TEST(BuilderFactory, RefusesANullCreator)
{
    VBuilderFactory factory;
    // The refused null leaves no entry under the key; otherwise the next AddCreator would be
    // turned down as a duplicate.
    EXPECT_FALSE(factory.AddCreator(L"VLineSource", nullptr));
    int deleted = 0;
    EXPECT_TRUE(factory.AddCreator(L"VLineSource", new CountingCreator(L"VLineSource", deleted)));
}

TEST(Factories, APlugInFillsTheRegistriesTheProgramReads)
{
    // Checked before loading, so that finding the key later can only be due to the plug-in. Its
    // registration runs in the constructor of a static object, which means it is finished when
    // dlopen returns.
    EXPECT_EQ(TSingleton<VBuilderFactory>::Instance().GetCreator(L"VPluginTestStep"), nullptr);
    // Never closed: the factories keep the plug-in's creators until exit.
    void* plugin = dlopen(VEL_TEST_PLUGIN, RTLD_NOW);
    ASSERT_NE(plugin, nullptr) << dlerror();

    // The plug-in registered through its own call to Instance, so this lookup succeeds only if
    // plug-in and program resolve the singleton to the same object.
    VBuilderCreator* builder = TSingleton<VBuilderFactory>::Instance().GetCreator(L"VPluginTestStep");
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->GetKey(), L"VPluginTestStep");
    VConstraintCreator* constraint =
        TSingleton<VConstraintFactory>::Instance().GetCreator(L"VPluginTestConstraint");
    ASSERT_NE(constraint, nullptr);
    EXPECT_EQ(constraint->GetKey(), L"VPluginTestConstraint");
}
