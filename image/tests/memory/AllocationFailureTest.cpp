// Pictures whose pixels cannot be allocated: the load fails and leaves nothing of the decoders behind.
// Its own test binary, since it replaces the allocator of the whole process.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "image/VmImage.h"
#include "../decode/ImageWriters.h"

// (GCC 12 mistakes the malloc/free pair inside replaced operators for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Requests above this size fail while a test sets it.
std::atomic<std::size_t> refuseAbove{SIZE_MAX};

}  // namespace

void* operator new(std::size_t size)
{
    if (size > refuseAbove.load())
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

using namespace Ostrel;

TEST(ImageAllocation, PixelsThatCannotBeAllocatedFailTheLoadWithoutALeak)
{
    constexpr int kSide = 1000;
    // A progressive JPG holds all its coefficients while it decodes.
    jpeg_scan_info dc{};
    dc.comps_in_scan = 1;
    jpeg_scan_info ac = dc;
    ac.Ss = 1;
    ac.Se = 63;
    const std::vector<unsigned char> jpeg = ImageWriters::MakeJpeg(kSide, kSide, true, {dc, ac});
    ImageWriters::PngLayout layout;
    layout.width = kSide;
    layout.height = kSide;
    const std::vector<unsigned char> png = ImageWriters::MakePng(layout);
    ASSERT_FALSE(jpeg.empty());
    ASSERT_FALSE(png.empty());

    for (const std::vector<unsigned char>* file : {&jpeg, &png}) {
        VmImage image;
        ASSERT_TRUE(image.LoadFromMemory(file->data(), file->size()));
        image.Release();
        const std::size_t before = mallinfo2().uordblks;
        refuseAbove = std::size_t(kSide) * kSide * 3 - 1;
        const bool loaded = image.LoadFromMemory(file->data(), file->size());
        refuseAbove = SIZE_MAX;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(image.GetBits(), nullptr);
        // Under the address sanitizer the figure stays 0 and the leak checker reports instead.
        EXPECT_LT(mallinfo2().uordblks, before + 64 * 1024);
    }
}
