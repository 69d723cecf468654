// Build graphs: ids, creation by key, building the last step, deep copies and nesting.
#include "TestSteps.h"
#include "core/base/TSingleton.h"
#include "core/base/VmDumpContext.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/TBuilderCreator.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VParamShapeBuilder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Ostrel;

namespace {

// Sources 0 and 1, then a method over both.
struct ThreeStepGraph {
    // The graph deletes the steps added to it, so the three plain pointers below are valid only as
    // long as it lives.
    std::unique_ptr<VBuildManager> graph = std::make_unique<VBuildManager>();
    CountingSource* a = new CountingSource;
    CountingSource* b = new CountingSource;
    CountingMethod* method = new CountingMethod;

    ThreeStepGraph()
    {
        // The order of adding gives the ids 0, 1 and 2 and puts the method last, where the graph
        // takes its output from.
        graph->AddBuilder(a);
        graph->AddBuilder(b);
        graph->AddBuilder(method);
        method->AddInput(a);
        method->AddInput(b);
    }
};

}  // namespace

TEST(BuildManager, StepsAreNumberedByPosition)
{
    VBuildManager graph;
    EXPECT_EQ(graph.AddBuilder(nullptr), -1);
    EXPECT_EQ(graph.AddBuilder(new CountingSource), 0);
    EXPECT_EQ(graph.AddBuilder(new CountingSource), 1);
    EXPECT_EQ(graph.GetSourceCount(), 2);
    EXPECT_EQ(graph.FindBuilder(-1), nullptr);
    // The count, here 2, is the first id past the end and tests the upper edge of the range check.
    EXPECT_EQ(graph.FindBuilder(graph.GetSourceCount()), nullptr);
    EXPECT_EQ(graph.FindBuilder(1)->GetId(), 1);

    VBuildManager other;
    // The step already has an owner, so another graph and its own graph both refuse it, and
    // neither count changes.
    EXPECT_EQ(other.AddBuilder(graph.FindBuilder(0)), -1);
    EXPECT_EQ(graph.AddBuilder(graph.FindBuilder(0)), -1);
    EXPECT_EQ(other.GetSourceCount(), 0);
    EXPECT_EQ(graph.GetSourceCount(), 2);
}

TEST(BuildManager, AGraphCannotBecomeItsOwnStep)
{
    auto outer = std::make_unique<VBuildManager>();
    EXPECT_EQ(outer->AddBuilder(outer.get()), -1);
    auto* nested = new VBuildManager;
    ASSERT_EQ(outer->AddBuilder(nested), 0);
    auto* deeper = new VBuildManager;
    ASSERT_EQ(nested->AddBuilder(deeper), 0);
    // The check climbs from deeper through nested to outer and meets the very step it was asked to
    // add. The refusal leaves outer with its unique_ptr.
    EXPECT_EQ(deeper->AddBuilder(outer.get()), -1);
    EXPECT_EQ(outer->GetSourceCount(), 1);
    EXPECT_EQ(deeper->GetSourceCount(), 0);
}

TEST(BuildManager, AGraphCanTakeTheContentOfAGraphNestedInIt)
{
    VBuildManager outer;
    outer.AddBuilder(new CountingSource);
    auto* nested = new VBuildManager;
    ThreeStepGraph content;
    ASSERT_TRUE(nested->CopyFrom(*content.graph));
    AddParameter<double>(nested->GetParameterManager(), 2.0, L"Test_Nested");
    // From here outer owns nested, so the copy below replaces the list that holds its own source.
    // The clones must be complete before the old steps are deleted, and nested must not be used
    // after the copy.
    outer.AddBuilder(nested);

    ASSERT_TRUE(outer.CopyFrom(*nested));
    ASSERT_EQ(outer.GetSourceCount(), 3);
    // This parameter belonged to nested itself and not to one of its steps, so it has to be copied
    // as well.
    EXPECT_EQ(GetParameterValue<double>(outer, L"Test_Nested"), 2.0);
    EXPECT_EQ(outer.FindBuilder(2)->GetInputIds(), L"2 0 1");
    EXPECT_TRUE(outer.Build());
}

TEST(BuildManager, AStepThatTakesAnotherStepsContentKeepsItsPlace)
{
    ThreeStepGraph g;
    CountingSource loose;
    // The loose step was never added and has id -1. Had b taken that id over, the method would
    // list its inputs as 0 and -1.
    EXPECT_TRUE(g.b->CopyFrom(loose));
    EXPECT_EQ(g.b->GetId(), 1);
    EXPECT_EQ(g.method->GetInputIds(), L"2 0 1");
    EXPECT_TRUE(g.graph->Build());
}

TEST(BuildManager, CreatesStepsByTheirRegisteredKey)
{
    VBuildManager graph;
    EXPECT_EQ(graph.CreateBuilder(L"VNoSuchSource"), nullptr);
    EXPECT_EQ(graph.GetSourceCount(), 0);

    // This key is registered while the library loads, so the test needs no creator of its own for
    // it.
    VBuildSource* nested = graph.CreateBuilder(L"VBuildManager");
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->getDynamicClassId() == VBuildManager::getClassId());
    EXPECT_EQ(nested->GetId(), 0);

    auto* creator = new TBuilderCreator<CountingSource>(L"VTestCountingSource");
    // The factory keeps the creator once AddCreator returns true, so the test does not delete it.
    ASSERT_TRUE(TSingleton<VBuilderFactory>::Instance().AddCreator(creator->GetKey(), creator));
    // Differs from the registered key only in case, which shows that the lookup is case-sensitive.
    EXPECT_EQ(graph.CreateBuilder(L"vtestcountingsource"), nullptr);
    VBuildSource* created = graph.CreateBuilder(L"VTestCountingSource");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetId(), 1);
    // The registry is shared by the whole process, so the test key is taken out again for the
    // tests that follow.
    TSingleton<VBuilderFactory>::Instance().RemoveCreator(L"VTestCountingSource");
}

TEST(BuildManager, BuildsTheLastStepAfterItsInputs)
{
    ThreeStepGraph g;
    ASSERT_TRUE(g.graph->Build());
    EXPECT_EQ(g.a->builds, 1);
    EXPECT_EQ(g.b->builds, 1);
    // One shape from each source makes 2, so both inputs were built before the method read them.
    EXPECT_EQ(g.method->inputShapes, 2u);
    // The graph passes on the last step's result itself, not a copy of it.
    EXPECT_EQ(g.graph->GetOutput(), g.method->GetOutput());
}

TEST(BuildManager, AnEmptyGraphHasNothingToBuild)
{
    VBuildManager graph;
    EXPECT_FALSE(graph.Build());
    EXPECT_EQ(graph.GetOutput(), nullptr);
    EXPECT_EQ(graph.Detach(), nullptr);

    std::wostringstream out;
    VmDumpContext ctx(&out, nullptr);
    graph.Dump(ctx);
    EXPECT_EQ(out.str(), L"VBuildManager Begin\nVBuildManager End\n");
}

TEST(BuildManager, DumpWritesEveryStepBetweenTheMarkers)
{
    ThreeStepGraph g;
    g.graph->Build();
    // Marked after the build, so only step 0 reports 1; its line comes first because the dump
    // follows the ids.
    g.a->SetModified(true);
    std::wostringstream out;
    VmDumpContext ctx(&out, nullptr);
    g.graph->Dump(ctx);
    EXPECT_EQ(out.str(), L"VBuildManager Begin\nmodified: 1\nmodified: 0\nmodified: 0\nVBuildManager End\n");
}

TEST(BuildManager, DetachHandsOverTheLastOutput)
{
    ThreeStepGraph g;
    ASSERT_TRUE(g.graph->Build());
    // Fetched before Detach, since the method no longer holds its output afterwards.
    VBuildResult* output = g.method->GetOutput();
    std::unique_ptr<VBuildResult> detached = g.graph->Detach();
    EXPECT_EQ(detached.get(), output);
    EXPECT_EQ(g.graph->GetOutput(), nullptr);
    EXPECT_TRUE(g.method->IsModified());
    // Only the last step is marked, so the next build can reuse the outputs of the sources.
    EXPECT_FALSE(g.a->IsModified());
}

TEST(BuildManager, ACloneStaysBuildableAfterTheOriginalIsGone)
{
    ThreeStepGraph g;
    ASSERT_TRUE(g.graph->Build());
    std::unique_ptr<VBuildSource> cloned(g.graph->Clone());
    ASSERT_NE(cloned, nullptr);
    auto* clone = dynamic_cast<VBuildManager*>(cloned.get());
    ASSERT_NE(clone, nullptr);
    // Deletes the original steps too, so a clone input still pointing at one of them would now
    // dangle.
    g.graph.reset();

    ASSERT_EQ(clone->GetSourceCount(), 3);
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(clone->FindBuilder(id)->GetId(), id);
        // A copy takes parameters but no output, so each cloned step starts modified although the
        // originals were built.
        EXPECT_TRUE(clone->FindBuilder(id)->IsModified());
    }
    auto* method = static_cast<CountingMethod*>(clone->FindBuilder(2));
    ASSERT_EQ(method->Inputs().Size(), 2u);
    // Compared by address, since an input left at the original's step 0 would show the same id.
    EXPECT_EQ(*method->Inputs().begin(), clone->FindBuilder(0));
    EXPECT_EQ(*std::next(method->Inputs().begin()), clone->FindBuilder(1));
    // The text holds the number of inputs and then their ids: two inputs, steps 0 and 1.
    EXPECT_EQ(method->GetInputIds(), L"2 0 1");
    ASSERT_TRUE(clone->Build());
    EXPECT_EQ(method->inputShapes, 2u);
}

TEST(BuildManager, ACopyRefersToItsOwnStepsFromEveryKind)
{
    VBuildManager graph;
    auto* a = new CountingSource;
    graph.AddBuilder(a);
    auto* group = new GroupSource;
    graph.AddBuilder(group);
    group->AddInput(a);

    VBuildManager copy;
    ASSERT_TRUE(copy.CopyFrom(graph));
    auto* copiedGroup = static_cast<GroupSource*>(copy.FindBuilder(1));
    ASSERT_EQ(copiedGroup->Group().Size(), 1u);
    // A reference left unresolved would still be a, which belongs to the other graph.
    EXPECT_EQ(*copiedGroup->Group().begin(), copy.FindBuilder(0));
}

TEST(BuildManager, ACopyWithAStepThatCannotBeClonedFailsAsAWhole)
{
    ThreeStepGraph g;
    VBuildManager target;
    target.AddBuilder(new CountingSource);

    VBuildManager withPlain;
    // The step that cannot be cloned comes first: skipping it would move the counting source from
    // id 1 to id 0.
    withPlain.AddBuilder(new PlainSource);
    withPlain.AddBuilder(new CountingSource);
    EXPECT_FALSE(target.CopyFrom(withPlain));
    EXPECT_EQ(target.GetSourceCount(), 1);
    EXPECT_EQ(withPlain.Clone(), nullptr);

    VBuildManager withAbstract;
    withAbstract.AddBuilder(new AbstractCloneMethod);
    EXPECT_FALSE(target.CopyFrom(withAbstract));
    EXPECT_EQ(target.GetSourceCount(), 1);

    // The refused copies left the target usable, and a graph whose steps can all be cloned
    // replaces its one step by three.
    EXPECT_TRUE(target.CopyFrom(*g.graph));
    EXPECT_EQ(target.GetSourceCount(), 3);
}

TEST(BuildManager, AnInputThatResolvesToNothingFailsTheCopysBuild)
{
    // Declared before graph and so destroyed after it, which keeps the foreign input alive as long
    // as the method refers to it.
    VBuildManager other;
    other.AddBuilder(new CountingSource);
    other.AddBuilder(new CountingSource);

    VBuildManager graph;
    auto* method = new CountingMethod;
    graph.AddBuilder(method);
    method->AddInput(other.FindBuilder(1));  // id 1 does not exist in a copy of graph
    ASSERT_TRUE(graph.Build());

    VBuildManager copy;
    ASSERT_TRUE(copy.CopyFrom(graph));
    EXPECT_FALSE(copy.Build());
    // The unresolved input keeps its place and is written as -1, so the list still counts one
    // input.
    EXPECT_EQ(copy.FindBuilder(0)->GetInputIds(), L"1 -1");
}

TEST(BuildManager, ANestedGraphRebuildsItsConsumerOnlyWhenOneOfItsStepsChanged)
{
    VBuildManager outer;
    auto* nested = new VBuildManager;
    auto* inner = new CountingSource;
    nested->AddBuilder(inner);
    outer.AddBuilder(nested);
    auto* method = new CountingMethod;
    outer.AddBuilder(method);
    method->AddInput(nested);

    EXPECT_TRUE(nested->IsModified());
    ASSERT_TRUE(outer.Build());
    EXPECT_FALSE(nested->IsModified());
    // Nothing was marked since the last build, so the method's count stays at 1.
    ASSERT_TRUE(outer.Build());
    EXPECT_EQ(method->builds, 1);
    EXPECT_EQ(method->inputShapes, 1u);

    inner->SetModified(true);
    // Nobody marked nested itself; it reports modified because one of its steps is.
    EXPECT_TRUE(nested->IsModified());
    ASSERT_TRUE(outer.Build());
    EXPECT_EQ(inner->builds, 2);
    EXPECT_EQ(method->builds, 2);

    // Marking the graph itself rebuilds its consumer once, without rebuilding its steps.
    nested->SetModified(true);
    // The first call uses up the mark and the second finds nothing to do, so the method goes from
    // 2 builds to 3 and not to 4.
    ASSERT_TRUE(outer.Build());
    ASSERT_TRUE(outer.Build());
    EXPECT_EQ(inner->builds, 2);
    EXPECT_EQ(method->builds, 3);
}

TEST(ParamShapeBuilder, AssignmentCopiesBothGraphsAndTheParameters)
{
    VParamShapeBuilder source;
    AddParameter<double>(source.Parameter(), 3.0, L"Test_Size");
    source.Builder().AddBuilder(new CountingSource);
    source.VertexBuilder().AddBuilder(new CountingSource);
    // One step in the first graph and two in the second, so graphs copied the wrong way round
    // would show in the counts.
    source.VertexBuilder().AddBuilder(new CountingSource);

    VParamShapeBuilder target;
    target = source;
    EXPECT_EQ(target.Builder().GetSourceCount(), 1);
    EXPECT_EQ(target.VertexBuilder().GetSourceCount(), 2);
    EXPECT_NE(target.Builder().FindBuilder(0), source.Builder().FindBuilder(0));
    EXPECT_TRUE(target.Builder().Build());
    EXPECT_EQ(GetParameterValue<double>(target.Parameter(), L"Test_Size"), 3.0);
    // Equal values at different addresses show that the target has a parameter item of its own.
    EXPECT_NE(target.Parameter().FindParameter(L"Test_Size"), source.Parameter().FindParameter(L"Test_Size"));
}
