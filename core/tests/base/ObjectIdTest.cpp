/*
 * Checks that ids count up by one from the reset value and wrap from INT32_MAX to INT32_MIN.
 */
#include "core/base/VmObjectId.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Ostrel;

TEST(ObjectId, CountsFromTheResetValue)
{
    resetObjectId(41);
    EXPECT_EQ(makeObjectId(), 42);
    EXPECT_EQ(makeObjectId(), 43);
    resetObjectId(INT32_MAX);
    EXPECT_EQ(makeObjectId(), INT32_MIN);  // wraps, no undefined overflow
    resetObjectId(0);
    EXPECT_EQ(makeObjectId(), 1);
}
