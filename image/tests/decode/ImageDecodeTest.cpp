// Decoding: every PNG flavour and JPG ends as packed 8-bit rows, top row first; broken, oversized or
// missing files are a false result and an empty image, never the end of the process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/VmStringConverter.h"
#include "image/VmImage.h"
#include "ImageWriters.h"

using namespace Ostrel;
using ImageWriters::PngLayout;

namespace {

// Builds small pictures with ImageWriters, loads them through VmImage and compares the result with
// the colour formula that made them. Load writes the bytes to the temporary folder and reads them
// back, so the file checks, the choice of decoder and the decoder run together. Failures are tried
// on an image that already holds a picture where the point is that nothing of it remains. Many
// expected numbers are worked out from Rgb(x, y) and the default 33 x 17 layout, so changing
// either means changing them too.
std::string TempPath(const std::string& name) { return ::testing::TempDir() + "velimage_" + name; }

// A name used again overwrites the earlier file, so tests can reload under the same name.
bool Load(VmImage& image, const std::vector<unsigned char>& bytes, const std::string& name)
{
    return image.LoadImageW(utf82vmtring(ImageWriters::WriteFile(TempPath(name), bytes)));
}

// The pixel at (x, y) as blue, green, red or red, green, blue, alpha bytes.
const unsigned char* Pixel(const VmImage& image, int x, int y)
{
    // Counts on rows without padding: in a 24-bit picture 33 wide, pixel (1, 2) starts at byte (2
    // * 33 + 1) * 3 = 201. The image must be loaded and the point inside it, as nothing is checked
    // here.
    return image.GetBits() + (std::size_t(y) * image.Width() + x) * (image.BPP() / 8);
}

void ExpectEmpty(const VmImage& image)
{
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.BPP(), 0);
    EXPECT_EQ(image.GetBits(), nullptr);
    EXPECT_EQ(image.GetPixelFormat(), VM_PIXEL_NONE);
}

// Rewrites the IHDR size of a PNG and its checksum, so only the size is wrong.
std::vector<unsigned char> WithSize(std::vector<unsigned char> png, unsigned width, unsigned height)
{
    // A PNG starts with an 8-byte signature and the 4-byte length of the first chunk, which puts
    // the chunk type at offset 12.
    unsigned char* ihdr = png.data() + 12;  // chunk type, then 13 data bytes, then the CRC
    const unsigned values[2] = {width, height};
    // Width goes to bytes 4 to 7 after the type's start and height to bytes 8 to 11, high byte
    // first: 100000 is written as 00 01 86 A0.
    for (int v = 0; v < 2; ++v)
        for (int b = 0; b < 4; ++b)
            ihdr[4 + 4 * v + b] = static_cast<unsigned char>(values[v] >> (24 - 8 * b));
    // The checksum covers the 4 type bytes and 13 data bytes but not the length. Without a
    // matching one the file would be refused for its checksum and the size would never be tested.
    const unsigned long crc = crc32(crc32(0L, Z_NULL, 0), ihdr, 17);
    for (int b = 0; b < 4; ++b)
        ihdr[17 + b] = static_cast<unsigned char>(crc >> (24 - 8 * b));
    return png;
}

}  // namespace

// A row of 33 pixels takes 99 bytes, not a multiple of 4, so any row padding would shift the later
// rows and show up here.
TEST(ImageDecode, RgbPngIsReadAsBgrTopRowFirst)
{
    VmImage image;
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(PngLayout()), "rgb.png"));
    EXPECT_EQ(image.Width(), 33);
    EXPECT_EQ(image.Height(), 17);
    EXPECT_EQ(image.BPP(), 24);
    EXPECT_EQ(image.GetPixelFormat(), VM_PIXEL_BGR24);
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 33; ++x) {
            unsigned char rgb[3];
            ImageWriters::Rgb(x, y, rgb);
            const unsigned char* p = Pixel(image, x, y);
            // The formula gives red, green, blue while the image holds blue, green, red, hence the
            // crossed indices. ASSERT stops at the first wrong pixel instead of reporting up to
            // 561 of them.
            ASSERT_EQ(p[0], rgb[2]) << x << "," << y;
            ASSERT_EQ(p[1], rgb[1]) << x << "," << y;
            ASSERT_EQ(p[2], rgb[0]) << x << "," << y;
        }
    }
}

TEST(ImageDecode, EveryPngFlavourEndsAsPackedEightBitRows)
{
    struct Case {
        const char* name;
        PngLayout layout;
        VmPixelFormat format;
    };
    PngLayout palette;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    // Copied from the plain palette, so the transparent entry is the only difference between the
    // two cases.
    PngLayout clearPalette = palette;
    clearPalette.transparentPaletteEntry = true;
    PngLayout grey;
    grey.colourType = PNG_COLOR_TYPE_GRAY;
    PngLayout greyAlpha;
    greyAlpha.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
    PngLayout rgba;
    rgba.colourType = PNG_COLOR_TYPE_RGBA;
    PngLayout wide;
    wide.bitDepth = 16;
    PngLayout interlaced;
    interlaced.interlaced = true;
    // The three layouts that carry transparency, by an alpha channel or a palette entry, must come
    // out as 32-bit; the others as 24-bit.
    const Case cases[] = {
        {"palette", palette, VM_PIXEL_BGR24},   {"palette-trns", clearPalette, VM_PIXEL_RGBA32},
        {"grey", grey, VM_PIXEL_BGR24},         {"grey-alpha", greyAlpha, VM_PIXEL_RGBA32},
        {"rgba", rgba, VM_PIXEL_RGBA32},        {"rgb16", wide, VM_PIXEL_BGR24},
        {"interlaced", interlaced, VM_PIXEL_BGR24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VmImage image;
        ASSERT_TRUE(Load(image, ImageWriters::MakePng(c.layout), std::string(c.name) + ".png"));
        EXPECT_EQ(image.Width(), 33);
        EXPECT_EQ(image.Height(), 17);
        EXPECT_EQ(image.GetPixelFormat(), c.format);
        EXPECT_EQ(image.BPP(), c.format == VM_PIXEL_BGR24 ? 24 : 32);
    }

    VmImage image;
    // Palette index (x + y) % 4 of red, green, blue, white; index 0 transparent with tRNS.
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(palette), "palette.png"));
    // Index 1 is green, which reads the same in either byte order; index 2 below is blue, and its
    // 255 in the first byte shows that the order is blue, green, red.
    EXPECT_EQ(std::vector<unsigned char>(Pixel(image, 1, 0), Pixel(image, 1, 0) + 3),
              (std::vector<unsigned char>{0, 255, 0}));
    EXPECT_EQ(std::vector<unsigned char>(Pixel(image, 2, 0), Pixel(image, 2, 0) + 3),
              (std::vector<unsigned char>{255, 0, 0}));
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(clearPalette), "palette-trns.png"));
    // Only index 0 is listed as transparent, so index 1 must come back fully opaque.
    EXPECT_EQ(Pixel(image, 0, 0)[3], 0);
    EXPECT_EQ(Pixel(image, 1, 0)[3], 255);
    EXPECT_EQ(Pixel(image, 1, 0)[1], 255);

    ASSERT_TRUE(Load(image, ImageWriters::MakePng(grey), "grey.png"));
    // Grey takes the red of the formula, 5 * 7 = 35, and must be repeated in all three bytes.
    const unsigned char* g = Pixel(image, 5, 3);
    EXPECT_EQ(g[0], 35);
    EXPECT_EQ(g[1], 35);
    EXPECT_EQ(g[2], 35);

    ASSERT_TRUE(Load(image, ImageWriters::MakePng(rgba), "rgba.png"));
    // Red 6 * 7 = 42 comes first in a 32-bit picture, then green 2 * 13 = 26; the alpha is 6 * 5 =
    // 30.
    EXPECT_EQ(Pixel(image, 6, 2)[0], 42);
    EXPECT_EQ(Pixel(image, 6, 2)[1], 26);
    EXPECT_EQ(Pixel(image, 6, 2)[3], 30);

    // Interlacing changes the file, not the picture.
    VmImage plain;
    ASSERT_TRUE(Load(plain, ImageWriters::MakePng(PngLayout()), "plain.png"));
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(interlaced), "interlaced.png"));
    EXPECT_EQ(std::vector<unsigned char>(image.GetBits(), image.GetBits() + 33 * 17 * 3),
              std::vector<unsigned char>(plain.GetBits(), plain.GetBits() + 33 * 17 * 3));

    // Sixteen-bit colours keep their order: (0, 0) is mostly blue, (30, 0) mostly red.
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(wide), "rgb16.png"));
    // (0, 0) has red 0 and blue 200; (30, 0) has red 210 and blue 170.
    EXPECT_GT(Pixel(image, 0, 0)[0], Pixel(image, 0, 0)[2]);
    EXPECT_LT(Pixel(image, 30, 0)[0], Pixel(image, 30, 0)[2]);
    // Without a gamma chunk, sixteen-bit samples are sRGB like eight-bit ones (as pictures are saved),
    // not linear light: v x 257 reads back as v, so the picture is not brightened.
    EXPECT_EQ(std::vector<unsigned char>(image.GetBits(), image.GetBits() + 33 * 17 * 3),
              std::vector<unsigned char>(plain.GetBits(), plain.GetBits() + 33 * 17 * 3));
}

// JPG is lossy, so corners, edges and inner points are compared with a tolerance of 12 instead of
// exactly. A grey file has one component, which must appear in all three bytes.
TEST(ImageDecode, JpgIsReadAsBgrTopRowFirst)
{
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        VmImage image;
        ASSERT_TRUE(Load(image, ImageWriters::MakeJpeg(40, 24, grey), grey ? "grey.jpg" : "colour.jpg"));
        EXPECT_EQ(image.Width(), 40);
        EXPECT_EQ(image.Height(), 24);
        EXPECT_EQ(image.BPP(), 24);
        EXPECT_EQ(image.GetPixelFormat(), VM_PIXEL_BGR24);
        for (int y : {0, 11, 23}) {
            for (int x : {0, 19, 39}) {
                unsigned char rgb[3];
                ImageWriters::Rgb(x, y, rgb);
                const unsigned char* p = Pixel(image, x, y);
                EXPECT_NEAR(p[2], rgb[0], 12) << x << "," << y;
                EXPECT_NEAR(p[1], grey ? rgb[0] : rgb[1], 12) << x << "," << y;
                EXPECT_NEAR(p[0], grey ? rgb[0] : rgb[2], 12) << x << "," << y;
            }
        }
    }
}

TEST(ImageDecode, ProgressiveJpgIsReadUnlessItHoldsMoreScansThanEncodersWrite)
{
    // Describes one scan of component 0: the range of coefficients, the bit position reached by
    // the scan before (0 for a first scan) and the position this one goes down to.
    const auto scan = [](int first, int last, int high, int low) {
        jpeg_scan_info info{};
        info.comps_in_scan = 1;
        info.Ss = first;
        info.Se = last;
        info.Ah = high;
        info.Al = low;
        return info;
    };
    // The DC scan, then the AC coefficients: as encoders write them, or each coefficient in its own
    // scan refined bit by bit (704 scans, each a pass over the picture).
    const std::vector<jpeg_scan_info> usual = {scan(0, 0, 0, 0), scan(1, 63, 0, 0)};
    std::vector<jpeg_scan_info> endless;
    for (int coefficient = 0; coefficient < 64; ++coefficient) {
        // One first scan at bit 10 and ten refinements from 9 to 0 make 11 scans per coefficient,
        // and 64 * 11 is above the decoder's limit of 500. Each refinement must start from the
        // position where the last one ended, hence bit + 1.
        endless.push_back(scan(coefficient, coefficient, 0, 10));
        for (int bit = 9; bit >= 0; --bit)
            endless.push_back(scan(coefficient, coefficient, bit + 1, bit));
    }
    VmImage image;
    // Grey, because the scripts name component 0 only; a colour file would need scans for its
    // other components.
    ASSERT_TRUE(Load(image, ImageWriters::MakeJpeg(40, 24, true, usual), "progressive.jpg"));
    EXPECT_EQ(image.Width(), 40);
    EXPECT_NEAR(Pixel(image, 19, 11)[2], 19 * 7, 12);
    // The same image still holds the progressive picture, so the check after this also proves that
    // a refused file clears it.
    EXPECT_FALSE(Load(image, ImageWriters::MakeJpeg(40, 24, true, endless), "endless.jpg"));
    ExpectEmpty(image);
}

TEST(ImageDecode, BrokenOversizedAndMissingFilesFailWithoutEndingTheProcess)
{
    const std::vector<unsigned char> png = ImageWriters::MakePng(PngLayout());
    const std::vector<unsigned char> jpeg = ImageWriters::MakeJpeg(40, 24, false);
    std::vector<unsigned char> badCrc = png;
    // The last 12 bytes are the closing chunk and the 4 before them the checksum of the image
    // data, so 20 from the end falls in the data itself.
    badCrc[png.size() - 20] ^= 0x55;  // inside the image data, whose checksum then fails
    std::vector<unsigned char> badJpeg = jpeg;
    // The signature at the front is untouched, so the file still reaches the JPG decoder.
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() / 2 + 64; ++i)
        badJpeg[i] = 0xFF;
    const std::vector<unsigned char> pngHead(png.begin(), png.begin() + png.size() / 2);
    const std::vector<unsigned char> jpegHead(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The cases fail at different stages: the text and the empty file match no signature, the bare
    // 8-byte signature passes that test and fails in the decoder, and 100000 x 100000 exceeds the
    // pixel limit before any pixels are allocated.
    const Case cases[] = {
        {"truncated.png", pngHead},
        {"badcrc.png", badCrc},
        {"huge.png", WithSize(png, 100000, 100000)},
        {"zero.png", WithSize(png, 0, 17)},
        {"truncated.jpg", jpegHead},
        {"corrupt.jpg", badJpeg},
        {"signature.png", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"empty.png", {}},
        {"text.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VmImage image;
        // Loaded anew for each case, so that ExpectEmpty has something to find if a failed load
        // kept the old picture.
        ASSERT_TRUE(Load(image, png, "good.png"));
        EXPECT_FALSE(Load(image, c.bytes, c.name));
        ExpectEmpty(image);
        // The same bytes once more without a file, so the refusal cannot come from the file checks
        // alone.
        EXPECT_FALSE(image.LoadFromMemory(c.bytes.data(), c.bytes.size()));
    }

    VmImage image;
    const std::string folder = TempPath("folder.png");
    // The result is not checked, because a folder left by an earlier run serves as well.
    mkdir(folder.c_str(), 0755);
    EXPECT_FALSE(image.LoadImageW(utf82vmtring(folder)));
    EXPECT_FALSE(image.LoadImageW(utf82vmtring(TempPath("missing.png"))));
    EXPECT_FALSE(image.LoadImageW(L""));
    // The size claims ten bytes, so the null pointer must be refused before a signature is read.
    EXPECT_FALSE(image.LoadFromMemory(nullptr, 10));
    ExpectEmpty(image);
}

// The names contradict the contents in both directions, and the widths 8 and 33 tell which picture
// was decoded.
TEST(ImageDecode, ContentNotExtensionChoosesTheDecoder)
{
    VmImage image;
    ASSERT_TRUE(Load(image, ImageWriters::MakeJpeg(8, 8, false), "really-a-jpeg.png"));
    EXPECT_EQ(image.Width(), 8);
    ASSERT_TRUE(Load(image, ImageWriters::MakePng(PngLayout()), "picture.JPG"));
    EXPECT_EQ(image.Width(), 33);
}
