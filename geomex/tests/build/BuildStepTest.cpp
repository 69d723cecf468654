// Rebuild-only-when-modified, failed builds, output hand-over and methods over inputs.
#include "TestSteps.h"
#include "core/base/VmDumpContext.h"
#include "core/param/VrParameterHelpers.h"
#include "core/platform/VmDiagnosticLog.h"
#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Ostrel;

TEST(BuildSource, BuildsOnceUntilSomethingMarksIt)
{
    CountingSource source;
    EXPECT_TRUE(source.IsModified());
    ASSERT_TRUE(source.Build());
    VBuildResult* output = source.GetOutput();
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(source.IsModified());

    // The step is unmarked and has an output, so Build returns true without running doBuild: the
    // counter stays at 1 and the output pointer is the same.
    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 1);
    EXPECT_EQ(source.GetOutput(), output);

    source.SetModified(true);
    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 2);
}

TEST(BuildSource, AFailedFirstBuildIsNeverReportedAsSuccess)
{
    CountingSource source;
    // With produce at 0, doBuild adds nothing and returns false. The failed attempt still clears
    // the modified flag, so the second Build does not run doBuild again. It must return false all
    // the same, because an unmarked step without an output has not succeeded.
    source.produce = 0;
    EXPECT_FALSE(source.Build());
    EXPECT_FALSE(source.IsModified());
    EXPECT_FALSE(source.Build());
    EXPECT_EQ(source.builds, 1);
    EXPECT_EQ(source.GetOutput(), nullptr);
}

TEST(BuildSource, AnEmptyResultKeepsTheOldOutput)
{
    CountingSource source;
    ASSERT_TRUE(source.Build());
    VBuildResult* output = source.GetOutput();

    // The step already holds one shape from the first build. A rebuild that yields nothing must
    // not replace it, so callers holding the output pointer can go on using it.
    source.produce = 0;
    source.SetModified(true);
    EXPECT_FALSE(source.Build());
    EXPECT_EQ(source.GetOutput(), output);
    EXPECT_EQ(output->Size(), 1u);

    // Not rebuilt until marked, and the kept output is not reported as a successful build.
    EXPECT_FALSE(source.Build());
    EXPECT_EQ(source.builds, 2);
    EXPECT_EQ(source.GetOutput(), output);

    source.produce = 1;
    source.SetModified(true);
    EXPECT_TRUE(source.Build());
    // The successful rebuild ends the failed state, so an unmarked Build returns true again. The
    // three counted builds are the first one, the empty one and this rebuild.
    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 3);
}

TEST(BuildSource, DetachHandsTheOutputOverAndMarksTheStep)
{
    const int before = TestShape::alive();
    CountingSource source;
    ASSERT_TRUE(source.Build());
    std::unique_ptr<VBuildResult> detached = source.Detach();
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(source.GetOutput(), nullptr);
    // Without its output the step has nothing to offer, so it is marked and the next Build
    // produces a new result.
    EXPECT_TRUE(source.IsModified());

    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 2);
    EXPECT_NE(source.GetOutput(), detached.get());
    // The detached result still owns its shape and the rebuilt output owns another, which makes
    // two above the starting count.
    EXPECT_EQ(TestShape::alive(), before + 2);
}

TEST(BuildSource, AnInvalidStepStaysModified)
{
    // A step that is not valid fails before doBuild is reached and keeps its modified flag. This
    // differs from a doBuild that ran and failed, which clears the flag.
    struct Refusing : CountingSource {
        bool IsValid() const override { return false; }
    } source;
    EXPECT_FALSE(source.Build());
    EXPECT_TRUE(source.IsModified());
    EXPECT_EQ(source.builds, 0);
}

TEST(BuildSource, DumpWritesTheModifiedFlag)
{
    CountingSource source;
    std::wostringstream out;
    VmDumpContext ctx(&out, nullptr);
    source.Dump(ctx);
    EXPECT_EQ(out.str(), L"modified: 1\n");
    source.Build();
    // Empties the stream so that the second dump is compared alone and not appended to the first.
    out.str(L"");
    source.Dump(ctx);
    EXPECT_EQ(out.str(), L"modified: 0\n");
}

TEST(BuildSource, ClassIdsNameTheClasses)
{
    CountingMethod method;
    const VBuildSource& asSource = method;
    // The call goes through a base reference, so the id comes from the object itself.
    // CountingMethod declares no id of its own and therefore reports that of VBuildMethod.
    EXPECT_EQ(asSource.getDynamicClassId().getName(), L"VBuildMethod");
    EXPECT_EQ(VBuildSourceBase::getClassId().getName(), L"VBuildSourceBase");
    EXPECT_EQ(VBuildSource::getClassId().getName(), L"VBuildSource");
    EXPECT_FALSE(asSource.getDynamicClassId() == VBuildSource::getClassId());
}

TEST(BuildMethod, BuildsItsInputsFirstAndOnlyWhenOneChanged)
{
    CountingSource a;
    CountingSource b;
    b.produce = 2;
    CountingMethod method;
    method.AddInput(&a);
    method.AddInput(&b);

    ASSERT_TRUE(method.Build());
    // One shape from a and two from b. The method can only see them if both inputs were built
    // before its own doBuild ran.
    EXPECT_EQ(method.inputShapes, 3u);
    EXPECT_TRUE(method.Build());
    // One build for each of the three steps; the second Build call added none.
    EXPECT_EQ(a.builds + b.builds + method.builds, 3);

    b.SetModified(true);
    // Nobody marked the method itself: IsModified also asks the inputs. The rebuild then runs only
    // b and the method, while a keeps its first output.
    EXPECT_TRUE(method.IsModified());
    EXPECT_TRUE(method.Build());
    EXPECT_EQ(a.builds, 1);
    EXPECT_EQ(b.builds, 2);
    EXPECT_EQ(method.builds, 2);
}

TEST(BuildMethod, AFailingInputStopsTheMethod)
{
    CountingSource a;
    a.produce = 0;
    CountingSource b;
    CountingMethod method;
    method.AddInput(&a);
    method.AddInput(&b);

    EXPECT_FALSE(method.Build());
    EXPECT_EQ(a.builds, 1);
    // Inputs are built in the order they were added and the first failure ends the run, so b is
    // not reached.
    EXPECT_EQ(b.builds, 0);
    EXPECT_EQ(method.builds, 0);
    // a is no longer modified but has no output: the method must still fail.
    EXPECT_FALSE(method.Build());
    EXPECT_EQ(method.builds, 0);
    EXPECT_EQ(method.GetOutput(), nullptr);
}

TEST(BuildMethod, IgnoresNullAndItselfAsInput)
{
    CountingMethod method;
    method.AddInput(nullptr);
    method.AddInput(&method);
    // The text starts with the number of inputs, so "0" shows that neither call added one.
    // Accepting the method as its own input would make Build recurse without end.
    EXPECT_EQ(method.GetInputIds(), L"0");
    EXPECT_TRUE(method.Build());
    EXPECT_EQ(method.builds, 1);
}

TEST(BuildMethod, CloneOfAKindWithoutItsOwnCloneThrows)
{
    AbstractCloneMethod method;
    try {
        // Clone is expected to throw here; the delete only frees the object if it returns one
        // instead.
        delete method.Clone();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Can't create abstract class");
    }
}

TEST(BuildMethod, CopyFromTakesTheSameInputsAndLeavesTheGraph)
{
    CountingSource a;
    CountingMethod method;
    method.AddInput(&a);
    ASSERT_TRUE(method.Build());

    CountingMethod copy;
    EXPECT_TRUE(copy.CopyFrom(method));
    // The copy takes the input pointers but not the place in a graph: id -1 means it belongs to
    // none. It also starts marked and without output, so its first Build computes its own result.
    EXPECT_EQ(copy.GetId(), -1);
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.GetOutput(), nullptr);
    ASSERT_EQ(copy.Inputs().Size(), 1u);
    EXPECT_EQ(*copy.Inputs().begin(), &a);
}

TEST(BuildInput, NullEntriesFailTheBuildWithoutBeingTouched)
{
    CountingSource a;
    VBuildInput input;
    // An empty input list has nothing that can fail, so it builds successfully.
    EXPECT_TRUE(input.Build());
    input.Add(&a);
    input.Add(nullptr);
    EXPECT_FALSE(input.IsValid());
    EXPECT_TRUE(input.IsModified());
    // The null entry makes the whole build fail, yet a is still built: its one shape shows up in
    // GetOutput below, and the list is no longer modified afterwards.
    EXPECT_FALSE(input.Build());
    EXPECT_FALSE(input.IsModified());

    std::list<VTopoShape*> shapes;
    input.GetOutput(shapes);
    EXPECT_EQ(shapes.size(), 1u);
}

namespace {

// Steps whose own parameter marks them, as every kind with bound parameters does.
struct LengthSource : CountingSource {
    LengthSource() { AddBoundParameter(*this, 1.0, Line::Length); }
};
struct HeightMethod : CountingMethod {
    HeightMethod() { AddBoundParameter(*this, 1.0, Extrude::Height); }
};

}  // namespace

// A copy through the framework's CopyFrom (a base reference taking another step's content) still
// hears its own items: a new value marks it and the next build computes new geometry.
TEST(BuildSource, CopyThroughTheBaseHearsItsOwnItems)
{
    LengthSource line;
    HeightMethod extrude;
    ASSERT_TRUE(line.Build() && extrude.Build());
    LengthSource lineCopy;
    HeightMethod extrudeCopy;
    static_cast<VBuildSource&>(lineCopy).CopyFrom(static_cast<const VBuildSource&>(line));
    static_cast<VBuildMethod&>(extrudeCopy).CopyFrom(static_cast<const VBuildMethod&>(extrude));

    // Exactly one of source and method is set in each case. Both pointers are needed because each
    // counting class declares its own builds counter, which VBuildSource does not offer.
    struct Case {
        const char* what;
        CountingSource* source;
        CountingMethod* method;
        const std::wstring& id;
    };
    for (const Case& c : {Case{"source", &lineCopy, nullptr, Line::Length},
                          Case{"method", nullptr, &extrudeCopy, Extrude::Height}}) {
        SCOPED_TRACE(c.what);
        // The cast gives both branches a common type; CountingSource and CountingMethod are
        // unrelated apart from their base, so the conditional would not compile without it.
        VBuildSource& step = c.source ? static_cast<VBuildSource&>(*c.source) : *c.method;
        int& builds = c.source ? c.source->builds : c.method->builds;
        ASSERT_TRUE(step.Build());
        const int before = builds;
        ASSERT_FALSE(step.IsModified());
        SetParameterValue(step, c.id, 5.0);
        EXPECT_TRUE(step.IsModified());
        EXPECT_TRUE(step.Build());
        EXPECT_EQ(builds, before + 1);
    }
    // The original still hears its own items, not the copy's.
    line.SetModified(false);
    // The flag of the original was cleared just before, so a notification from the copy's item
    // that reached the wrong step would show up as a mark.
    SetParameterValue(lineCopy, Line::Length, 7.0);
    EXPECT_FALSE(line.IsModified());
}

// An input that is built from the method would make a cycle that IsModified and Build recurse
// through until the stack ends: it is refused and the inputs stay as they were.
TEST(BuildMethod, AnInputThatDependsOnTheMethodIsRefused)
{
    CountingSource source;
    CountingMethod first, second, third;
    first.AddInput(&source);
    second.AddInput(&first);
    third.AddInput(&second);
    third.AddInput(&first);  // shared inputs are no cycle

    std::vector<std::wstring> lines;
    // The hook captures lines by reference, so the previous hook is put back before lines goes out
    // of scope. Each refused input writes one diagnostic line, which makes three for the calls
    // below.
    VmDiagnosticHook previous = VmSetDiagnosticHook([&](const std::wstring& line) { lines.push_back(line); });
    // third reaches first both directly and through second, so this link would close a cycle over
    // several steps. The next call tries the shorter one between first and second, and the last
    // one a step feeding itself.
    first.AddInput(&third);
    first.AddInput(&second);
    second.AddInput(&second);
    VmSetDiagnosticHook(previous);

    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(first.Inputs().Size(), 1u);
    EXPECT_EQ(second.Inputs().Size(), 1u);
    EXPECT_TRUE(third.IsModified());
    EXPECT_TRUE(third.Build());
    // source is reached on two paths, through second and first and through first alone, but it is
    // built once because it is no longer modified on the second visit.
    EXPECT_EQ(source.builds, 1);
    EXPECT_TRUE(third.DependsOn(&source));
    EXPECT_FALSE(source.DependsOn(&third));
}
