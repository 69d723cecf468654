/*
 * Pins what ColourValue computes: packing to and from 32-bit words in four channel orders,
 * component arithmetic, HSB conversion and stream text. Values are compared exactly where both
 * sides reach the same float, and with a tolerance where double-precision HSB results are stored
 * in float channels. The tests share no state, so they can run in any order.
 */
#include "core/math/ColourValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace VMath;

TEST(ColourValue, PackTruncatesEachChannel)
{
    // 0.5 * 255 = 127.5 becomes 0x7F and 0.25 * 255 = 63.75 becomes 0x3F; rounding to nearest
    // would give 0x80 and 0x40 and fail all four orders.
    const ColourValue c(1.0f, 0.5f, 0.25f, 1.0f);
    EXPECT_EQ(c.getAsRGBA(), 0xFF7F3FFFu);
    EXPECT_EQ(c.getAsARGB(), 0xFFFF7F3Fu);
    EXPECT_EQ(c.getAsBGRA(), 0x3F7FFFFFu);
    EXPECT_EQ(c.getAsABGR(), 0xFF3F7FFFu);
    EXPECT_EQ(ColourValue(0.0f, 0.0f, 0.0f, 0.0f).getAsRGBA(), 0u);
    // A channel that fits no integer (NaN, huge) packs as 0 instead of converting undefinedly.
    EXPECT_EQ(ColourValue(std::nanf(""), 1e30f, 1.0f, 1.0f).getAsRGBA(), 0x0000FFFFu);
}

TEST(ColourValue, UnpackEachOrder)
{
    ColourValue c;
    // The order names run from the highest byte down: in ABGR, 0x00FF0000 has its full byte
    // second, which is blue.
    c.setAsABGR(0x00FF0000u);
    EXPECT_EQ(c, ColourValue(0.0f, 0.0f, 1.0f, 0.0f));
    c.setAsRGBA(0x336699CCu);
    EXPECT_EQ(c, ColourValue(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f));
    for (auto order : {0, 1, 2, 3}) {
        // Four different bytes expose any swapped channels. Each byte must also survive division
        // by 255 and truncation on the way back; a product just below the integer would lose 1.
        const uint32_t word = 0x12345678u;
        ColourValue d;
        switch (order) {
        case 0: d.setAsRGBA(word); EXPECT_EQ(d.getAsRGBA(), word); break;
        case 1: d.setAsARGB(word); EXPECT_EQ(d.getAsARGB(), word); break;
        case 2: d.setAsBGRA(word); EXPECT_EQ(d.getAsBGRA(), word); break;
        default: d.setAsABGR(word); EXPECT_EQ(d.getAsABGR(), word); break;
        }
    }
}

TEST(ColourValue, ArithmeticAndConstants)
{
    EXPECT_EQ(ColourValue(), ColourValue::White);
    EXPECT_EQ(ColourValue::Blue, ColourValue(0, 0, 1, 1));
    EXPECT_EQ(ColourValue::ZERO.a, 0.0f);
    // The argument is the dividend.
    EXPECT_EQ(ColourValue(2, 4, 8, 1) / ColourValue(1, 1, 1, 1), ColourValue(0.5f, 0.25f, 0.125f, 1));
    // Division by a scalar covers alpha too and does not clamp: 1 / 0.5 leaves alpha at 2.
    EXPECT_EQ(ColourValue(1, 0.5f, 0.25f, 1) / 0.5f, ColourValue(2, 1, 0.5f, 2));
    EXPECT_EQ(ColourValue(1.5f, -0.5f, 0.5f, 2).saturateCopy(), ColourValue(1, 0, 0.5f, 1));
    EXPECT_EQ(ColourValue(1, 2, 3, 4)[2], 3.0f);
}

TEST(ColourValue, SetHsbWrapsHue)
{
    struct Case { double hue; ColourValue expected; };
    // With full saturation and brightness, hue 0.25 * 6 = 1.5 lies halfway through sector 1, where
    // red has fallen to 0.5.
    const Case cases[] = {
        {0.0, ColourValue(1, 0, 0, 1)},
        {1.25, ColourValue(0.5f, 1, 0, 1)},       // hue 0.25, sector 1
        {-0.25, ColourValue(0.5f, 0, 1, 1)},      // hue 0.75, sector 4
        {-1.25, ColourValue(0.5f, 0, 1, 1)},
        {0.5, ColourValue(0, 1, 1, 1)},
        {1e12 + 0.25, ColourValue(0.5f, 1, 0, 1)},  // beyond the int range
        {-1e12 - 0.25, ColourValue(0.5f, 0, 1, 1)},
        {std::nan(""), ColourValue(1, 0, 0, 1)},    // counts as hue 0
    };
    for (const Case& c : cases) {
        ColourValue colour(0, 0, 0, 1);
        colour.setHSB(c.hue, 1.0, 1.0);
        EXPECT_NEAR(colour.r, c.expected.r, 1e-6) << c.hue;
        EXPECT_NEAR(colour.g, c.expected.g, 1e-6) << c.hue;
        EXPECT_NEAR(colour.b, c.expected.b, 1e-6) << c.hue;
    }
    ColourValue grey(0, 0, 0, 0.5f);
    grey.setHSB(0.3, 0.0, 0.4);
    EXPECT_EQ(grey, ColourValue(0.4f, 0.4f, 0.4f, 0.5f));  // alpha kept
    // A negative brightness counts as 0, so the result is black instead of negative channels.
    grey.setHSB(0.3, 1.0, -2.0);
    EXPECT_EQ(grey, ColourValue(0, 0, 0, 0.5f));
}

TEST(ColourValue, HsbRoundTrip)
{
    double h, s, b;
    // Grey has no hue of its own, so 0 is reported. Brightness needs a tolerance because 0.3f is
    // not exactly 0.3.
    ColourValue(0.3f, 0.3f, 0.3f).getHSB(&h, &s, &b);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_NEAR(b, 0.3, 1e-7);
    // One hue for each sixth of the circle: times 6 they give 0.3, 1.2, 2.7, 3.6, 4.8 and 5.7. The
    // last must come back as 0.95, not as the equivalent -0.05.
    for (double hue : {0.05, 0.2, 0.45, 0.6, 0.8, 0.95}) {
        ColourValue c;
        c.setHSB(hue, 0.7, 0.9);
        c.getHSB(&h, &s, &b);
        EXPECT_NEAR(h, hue, 1e-6);
        EXPECT_NEAR(s, 0.7, 1e-6);
        EXPECT_NEAR(b, 0.9, 1e-6);
    }
}

TEST(ColourValue, StreamText)
{
    std::ostringstream out;
    out << ColourValue(1, 0.5f, 0, 1);
    EXPECT_EQ(out.str(), "ColourValue(1, 0.5, 0, 1)");
}
