// Rebuild-only-when-modified, failed builds, output hand-over and methods over inputs.
#include "TestSteps.h"
#include "core/base/VmDumpContext.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace Ostrel;

TEST(BuildSource, BuildsOnceUntilSomethingMarksIt)
{
    CountingSource source;
    EXPECT_TRUE(source.IsModified());
    ASSERT_TRUE(source.Build());
    VBuildResult* output = source.GetOutput();
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(source.IsModified());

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

    source.produce = 0;
    source.SetModified(true);
    EXPECT_FALSE(source.Build());
    EXPECT_EQ(source.GetOutput(), output);
    EXPECT_EQ(output->Size(), 1u);

    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 2);
}

TEST(BuildSource, DetachHandsTheOutputOverAndMarksTheStep)
{
    const int before = TestShape::alive();
    CountingSource source;
    ASSERT_TRUE(source.Build());
    std::unique_ptr<VBuildResult> detached = source.Detach();
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(source.GetOutput(), nullptr);
    EXPECT_TRUE(source.IsModified());

    EXPECT_TRUE(source.Build());
    EXPECT_EQ(source.builds, 2);
    EXPECT_NE(source.GetOutput(), detached.get());
    EXPECT_EQ(TestShape::alive(), before + 2);
}

TEST(BuildSource, AnInvalidStepStaysModified)
{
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
    out.str(L"");
    source.Dump(ctx);
    EXPECT_EQ(out.str(), L"modified: 0\n");
}

TEST(BuildSource, ClassIdsNameTheClasses)
{
    CountingMethod method;
    const VBuildSource& asSource = method;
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
    EXPECT_EQ(method.inputShapes, 3u);
    EXPECT_TRUE(method.Build());
    EXPECT_EQ(a.builds + b.builds + method.builds, 3);

    b.SetModified(true);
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
    EXPECT_EQ(method.GetInputIds(), L"0");
    EXPECT_TRUE(method.Build());
    EXPECT_EQ(method.builds, 1);
}

TEST(BuildMethod, CloneOfAKindWithoutItsOwnCloneThrows)
{
    AbstractCloneMethod method;
    try {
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
    EXPECT_TRUE(input.Build());
    input.Add(&a);
    input.Add(nullptr);
    EXPECT_FALSE(input.IsValid());
    EXPECT_TRUE(input.IsModified());
    EXPECT_FALSE(input.Build());
    EXPECT_FALSE(input.IsModified());

    std::list<VTopoShape*> shapes;
    input.GetOutput(shapes);
    EXPECT_EQ(shapes.size(), 1u);
}
