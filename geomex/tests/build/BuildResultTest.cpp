// Shape ownership of build results.
#include "TestShape.h"
#include "geomex/VBuildResult.h"

#include <gtest/gtest.h>

using namespace Ostrel;

TEST(BuildResult, AnOwningResultDeletesItsShapesAndIgnoresNull)
{
    const int before = TestShape::alive();
    {
        VBuildResult result;
        result.Add(new TestShape);
        // The null leaves no entry: three Add calls give Size 2, and the destructor has exactly
        // two shapes to delete.
        result.Add(nullptr);
        result.Add(new TestShape);
        EXPECT_EQ(result.Size(), 2u);
        EXPECT_EQ(TestShape::alive(), before + 2);
    }
    EXPECT_EQ(TestShape::alive(), before);
}

TEST(BuildResult, ANonOwningResultNeverDeletesItsShapes)
{
    TestShape a;
    TestShape b;
    const int before = TestShape::alive();
    {
        VBuildResult result(false);
        result.Add(&a);
        result.Add(&b);
        result.Clear();
        EXPECT_EQ(result.Size(), 0u);
        EXPECT_EQ(TestShape::alive(), before);
        // Refilled after Clear so that the destructor also runs on a result that is not empty.
        // Both shapes live on the stack, so neither Clear nor the destructor may delete them.
        result.Add(&a);
    }
    EXPECT_EQ(TestShape::alive(), before);
}

TEST(BuildResult, ClearDeletesOwnedShapesAndReleaseHandsThemBack)
{
    const int before = TestShape::alive();
    VBuildResult result;
    result.Add(new TestShape);
    result.Clear();
    EXPECT_EQ(TestShape::alive(), before);

    auto* kept = new TestShape;
    result.Add(kept);
    // Release empties the result without deleting, so the count stays at before + 1 and the caller
    // has to delete the shape.
    result.Release();
    EXPECT_EQ(result.Size(), 0u);
    EXPECT_EQ(TestShape::alive(), before + 1);
    delete kept;
}
