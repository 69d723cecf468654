// Exchange registries: registration under the object's own name, refusal of duplicates, lookup, order,
// deletion of what they own, and one process-wide instance shared with a plug-in.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <vector>

#include "TestExchangers.h"
#include "geom/VTopoShapeExporterManager.h"
#include "geom/VTopoShapeImporterFactory.h"

using namespace Ostrel;

// Exercises the exchange registries with heap-allocated test objects whose destructors bump a
// local counter, so ownership can be read off as a number. The first two tests fill registries
// that live on the stack; the last one goes through the process-wide singletons and has a loaded
// plug-in add an exporter. That test expects the importer singleton to be empty, so nothing may
// register an importer there before it runs.
TEST(ExchangeRegistry, RegistersUnderTheObjectsOwnName)
{
    int deletions = 0;
    TObjectManager<VTopoShapeImporter> registry;
    EXPECT_EQ(registry.GetObjectW(L"Brep"), nullptr);

    auto* brep = new TestImporter(L"Brep", &deletions);
    // The key argument does not decide where the object is filed: the lookups below find it by
    // GetName() and not by this key, and the match is case-sensitive.
    ASSERT_TRUE(registry.AddObject(L"some other key", brep));
    EXPECT_EQ(registry.GetObjectW(L"Brep"), brep);
    EXPECT_EQ(registry.GetObjectW(L"some other key"), nullptr);
    EXPECT_EQ(registry.GetObjectW(L"brep"), nullptr);

    // A second object of the same name stays with its owner; the first one stays registered.
    auto duplicate = std::make_unique<TestImporter>(L"Brep", &deletions);
    // A refused object is still the caller's, so the unique_ptr keeps it. It is destroyed only
    // when the test ends, which is why the count after Clear() is 2 (Brep and Alpha) and not 3.
    EXPECT_FALSE(registry.AddObject(L"Brep", duplicate.get()));
    EXPECT_EQ(registry.GetObjectW(L"Brep"), brep);
    EXPECT_FALSE(registry.AddObject(L"Null", nullptr));
    EXPECT_EQ(deletions, 0);

    ASSERT_TRUE(registry.AddObject(L"", new TestImporter(L"Alpha", &deletions)));
    std::vector<std::wstring> names;
    for (const auto& entry : registry)
        names.push_back(entry.second->GetName());
    // Iteration follows the names and not the order of insertion: Alpha was added last but comes
    // first.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Alpha", L"Brep"}));

    registry.Clear();
    EXPECT_EQ(deletions, 2);
    EXPECT_TRUE(registry.begin() == registry.end());
    EXPECT_EQ(registry.GetObjectW(L"Brep"), nullptr);
}

TEST(ExchangeRegistry, RegistryDeletesWhatItHoldsWhenItEnds)
{
    // Declared outside the inner block because the importers write to it while the registry is
    // being destroyed.
    int deletions = 0;
    {
        TObjectManager<VTopoShapeImporter> registry;
        registry.AddObject(L"", new TestImporter(L"A", &deletions));
        registry.AddObject(L"", new TestImporter(L"B", &deletions));
    }
    EXPECT_EQ(deletions, 2);
}

TEST(ExchangeRegistry, DescriptionStartsEmptyAndCopiesWhole)
{
    TestExporter blank(L"");
    EXPECT_EQ(blank.GetId(), 0);
    EXPECT_TRUE(blank.GetTitle().empty() && blank.GetFilter().empty() && blank.GetExtension().empty());
    EXPECT_TRUE(blank.GetBuilderName().empty());

    TestImporter original(L"Brep");
    original.SetId(7);
    // Copying into the base type keeps only the description part of the importer, and the values
    // must survive that.
    const VmDataExchangeInterface<VTopoShapeImporter> copy = original;
    EXPECT_EQ(copy.GetId(), 7);
    EXPECT_EQ(copy.GetName(), L"Brep");
    EXPECT_EQ(copy.GetTitle(), L"Title of Brep");
    EXPECT_EQ(copy.GetFilter(), L"B-rep (*.brep)|*.brep");
    EXPECT_EQ(copy.GetExtension(), L".brep");
    EXPECT_EQ(original.GetBuilderName(), L"VImportBuilder");
}

TEST(ExchangeRegistry, GeometryRegistriesAreProcessWideAndEmpty)
{
    VTopoShapeImporterFactory& importers = TSingleton<VTopoShapeImporterFactory>::Instance();
    EXPECT_EQ(&importers, &TSingleton<VTopoShapeImporterFactory>::Instance());
    EXPECT_TRUE(importers.begin() == importers.end());
    EXPECT_EQ(importers.GetObjectW(L"Brep"), nullptr);

    void* plugin = dlopen(VEL_EXCHANGE_PLUGIN, RTLD_NOW);
    ASSERT_NE(plugin, nullptr) << dlerror();
    // dlsym looks up the plain symbol name, so the plug-in has to declare the function extern "C".
    auto registerExporter = reinterpret_cast<bool (*)()>(dlsym(plugin, "RegisterPluginExporter"));
    ASSERT_NE(registerExporter, nullptr);
    ASSERT_TRUE(registerExporter());

    VTopoShapeExporterManager& exporters = TSingleton<VTopoShapeExporterManager>::Instance();
    // Found only if the plug-in and this executable resolve Instance() to the same object.
    VTopoShapeExporter* exporter = exporters.GetObjectW(L"PluginExporter");
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(exporter->Export(L"out.brep", {}));
    // The exporter's code lives in the plug-in, which stays loaded while the registry holds it.
    exporters.Clear();
}
