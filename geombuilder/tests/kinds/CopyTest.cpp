// Copies of every kind keep its class, its parameters and its cached values; a copied graph keeps
// the inputs of its methods.
#include "../support/PluginTestSupport.h"

#include "core/base/VmDumpContext.h"
#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace Ostrel;
using namespace PluginTest;

namespace {

std::wstring DumpOf(const VBuildSource& step)
{
    std::wostringstream out;
    VmDumpContext ctx(&out, nullptr);
    step.Dump(ctx);
    return out.str();
}

class KindCopy : public ::testing::TestWithParam<std::wstring> {};

TEST_P(KindCopy, CloneKeepsClassAndParameters)
{
    VBuildManager graph;
    VBuildSource* step = graph.CreateBuilder(GetParam());
    ASSERT_NE(step, nullptr);
    // Move every real parameter off its default, so a clone made from defaults would differ.
    for (auto it = step->GetParameterManager().beginParameter(); it != step->GetParameterManager().endParameter(); ++it)
        if (it->second->GetValueType() == VrValue::VT_DOUBLE)
            SetItemValue(it->second.get(), GetItemValue<double>(it->second.get()) + 1.5);

    std::unique_ptr<VBuildSource> clone(step->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getDynamicClassId().getName(), GetParam());
    EXPECT_EQ(clone->GetId(), -1);
    EXPECT_TRUE(clone->IsModified());

    const VrParameterManager& original = step->GetParameterManager();
    const VrParameterManager& copied = clone->GetParameterManager();
    int count = 0;
    for (auto it = original.beginParameter(); it != original.endParameter(); ++it, ++count) {
        const VrParameterItem* item = copied.FindParameter(it->first);
        ASSERT_NE(item, nullptr) << vmstring2astring(it->first);
        EXPECT_TRUE(item->GetValue()->IsEqual(*it->second->GetValue())) << vmstring2astring(it->first);
        EXPECT_NE(item, it->second.get());
    }
    EXPECT_EQ(std::distance(copied.beginParameter(), copied.endParameter()), count);
    EXPECT_EQ(DumpOf(*clone), DumpOf(*step));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindCopy, ::testing::ValuesIn(BuilderKeys()));

// The cached points travel with a copy: the clone's dump shows the moved end, not the default.
TEST(KindCopy, CachedValuesAreCopied)
{
    VBuildManager graph;
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    Set(line, Line::Length, 40.0);
    std::unique_ptr<VBuildSource> clone(line->Clone());
    EXPECT_NE(DumpOf(*clone).find(L"  End  : 40 0 0"), std::wstring::npos) << vmstring2astring(DumpOf(*clone));
}

// A copied graph's method consumes the copy's own steps, so the copy builds on its own.
TEST(KindCopy, ClonedGraphKeepsMethodInputs)
{
    std::unique_ptr<VBuildSource> copy;
    {
        VBuildManager graph;
        VBuildSource* circle = graph.CreateBuilder(L"VCircleSource");
        Set(circle, Circle::Filled, true);
        VBuildSource* extrude = graph.CreateBuilder(L"VExtrudeMethod");
        extrude->AddInput(circle);
        copy.reset(graph.Clone());
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<VBuildManager&>(*copy).GetSourceCount(), 2);
    ASSERT_TRUE(copy->Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(copy.get());
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(Volume(shapes[0]), M_PI * 100.0 * 100.0 * 100.0, 1e-3 * M_PI * 1e6);
}

// A copied grip graph's multi source lists the copy's own spheres.
TEST(KindCopy, ClonedGripGraphListsItsOwnGrips)
{
    VBuildManager graph;
    std::vector<VBuildSource*> grips;
    for (int i = 0; i < 2; ++i)
        grips.push_back(graph.CreateBuilder(L"VSphereSource"));
    VBuildSource* multi = graph.CreateBuilder(L"VMultiSource");
    for (VBuildSource* grip : grips)
        multi->AddInput(grip);
    std::unique_ptr<VBuildSource> copy(graph.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->Build());
    EXPECT_EQ(copy->GetOutput()->Size(), 2u);
    EXPECT_EQ(grips[0]->GetOutput(), nullptr);  // the original graph was not built
}

}  // namespace
