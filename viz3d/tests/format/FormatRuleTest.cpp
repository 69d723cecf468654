// The window-configuration rule over config records, and the shrinking of oversized pictures.
#include <gtest/gtest.h>

#include "viz3d/VTexturePixels.h"
#include "viz3d/platform/VGLFormatRule.h"

using namespace Ostrel;

namespace {

// Builds a record that meets every requirement, so that a test can change one thing and know what
// caused the result. The sample buffer count follows the samples: 4 samples give 1 buffer, 0 give
// none.
VGLConfigRecord Good(int id, int visualDepth = 24, int samples = 0)
{
    VGLConfigRecord r;
    r.id = id;
    r.renderable = r.window = r.doubleBuffer = r.rgba = true;
    r.depth = 24;
    r.stencil = 8;
    r.sampleBuffers = samples > 0 ? 1 : 0;
    r.samples = samples;
    r.visualDepth = visualDepth;
    return r;
}

// The change runs last, on a finished good record, so it can override any field.
template <class Change>
VGLConfigRecord Bad(int id, Change change)
{
    VGLConfigRecord r = Good(id);
    change(r);
    return r;
}

}  // namespace

TEST(FormatRule, EachRequirementRefusesARecord)
{
    const std::vector<VGLConfigRecord> refused = {
        Bad(1, [](VGLConfigRecord& r) { r.renderable = false; }),
        Bad(2, [](VGLConfigRecord& r) { r.slow = true; }),
        Bad(3, [](VGLConfigRecord& r) { r.window = false; }),
        Bad(4, [](VGLConfigRecord& r) { r.doubleBuffer = false; }),
        Bad(5, [](VGLConfigRecord& r) { r.rgba = false; }),
        Bad(6, [](VGLConfigRecord& r) { r.depth = 15; }),
        Bad(7, [](VGLConfigRecord& r) { r.stencil = 0; }),
    };
    // Each record is offered alone, so no other can be chosen in its place, and a result of 0
    // means none was.
    for (const VGLConfigRecord& r : refused) {
        const VGLFormatChoice choice = VChooseGLFormat({r}, 24);
        EXPECT_EQ(choice.Chosen(), 0) << "record " << r.id;
        EXPECT_FALSE(choice.useMultisample);
    }
    // The least that still passes: depth 16 where 15 was refused, and stencil 1 where 0 was.
    VGLConfigRecord shallow = Good(8);
    shallow.depth = 16;
    shallow.stencil = 1;
    EXPECT_EQ(VChooseGLFormat({shallow}, 24).plain, 8);
}

TEST(FormatRule, PlainIsTheLastMatchPreferringTheDefaultDepth)
{
    struct Case {
        std::vector<VGLConfigRecord> records;
        int defaultDepth;
        int plain;
    };
    const Case cases[] = {
        {{Good(1), Good(2), Good(3)}, 24, 3},
        // A server that lists its ARGB visual last.
        {{Good(1), Good(2), Good(3, 32)}, 24, 2},
        // No match at the default depth: the last match stands.
        {{Good(1, 32), Good(2, 32)}, 24, 2},
        {{Good(1, 24), Good(2, 32)}, 32, 2},
        {{}, 24, 0},
    };
    for (const Case& c : cases) {
        const VGLFormatChoice choice = VChooseGLFormat(c.records, c.defaultDepth);
        EXPECT_EQ(choice.plain, c.plain);
        EXPECT_FALSE(choice.useMultisample);
        EXPECT_EQ(choice.Chosen(), c.plain);
    }
}

TEST(FormatRule, MostSamplesWinFirstOfEquals)
{
    // Records 3 and 4 tie at 8 samples and the first is taken, whereas plain takes the last of 1
    // and 5. Both are reported, and Chosen prefers the multisampled one.
    const VGLFormatChoice choice =
        VChooseGLFormat({Good(1), Good(2, 24, 4), Good(3, 24, 8), Good(4, 24, 8), Good(5)}, 24);
    EXPECT_TRUE(choice.useMultisample);
    EXPECT_EQ(choice.multisample, 3);
    EXPECT_EQ(choice.plain, 5);
    EXPECT_EQ(choice.Chosen(), 3);
}

TEST(TexturePixels, ShrinksToFitKeepingAspectAndAverages)
{
    // 4 by 2 RGB: left half red 200, right half red 100.
    std::vector<unsigned char> bits;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            bits.insert(bits.end(), {static_cast<unsigned char>(x < 2 ? 200 : 100), 0, 0});
    std::vector<unsigned char> out;
    int w = 0, h = 0;
    // The limit of 2 halves both sides, so each new pixel averages a block of 2 by 2: 200 on the
    // left, 100 on the right. Two pixels of 3 bytes make 6, and index 3 is the second one's red.
    ASSERT_TRUE(VShrinkPixels(bits.data(), 4, 2, 3, 2, out, w, h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], 200);
    EXPECT_EQ(out[3], 100);

    EXPECT_FALSE(VShrinkPixels(bits.data(), 4, 2, 3, 4, out, w, h)) << "fits already";
    // The six bytes of the call before must be gone, so a false result never comes with old
    // pixels.
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(VShrinkPixels(nullptr, 4, 2, 3, 2, out, w, h));
    // A 1-pixel-high strip keeps at least one row.
    std::vector<unsigned char> strip(1000 * 4, 7);
    // Going from 1000 to 10 divides by 100, which would take a height of 1 down to 0 and leave no
    // picture.
    ASSERT_TRUE(VShrinkPixels(strip.data(), 1000, 1, 4, 10, out, w, h));
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(out[0], 7);
}
