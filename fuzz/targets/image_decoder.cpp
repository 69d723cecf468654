// Fuzz target of the picture decoder: any bytes, as PNG or JPG by their signature.
#include <cstddef>
#include <cstdint>

#include "image/VmImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Ostrel::VmImage image;
    if (image.LoadFromMemory(data, size)) {
        // Touch the last byte, so a short buffer shows under the address sanitizer.
        const std::size_t bytes = std::size_t(image.Width()) * image.Height() * (image.BPP() / 8);
        volatile unsigned char last = image.GetBits()[bytes - 1];
        (void)last;
    }
    return 0;
}
