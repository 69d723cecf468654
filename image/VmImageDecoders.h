// The two decoders behind VmImage. Each fills width, height, format and pixels, or answers false.
#pragma once

#include <cstddef>
#include <vector>

#include "image/VmImage.h"

namespace Ostrel {

struct VmDecodedImage {
    int width = 0;
    int height = 0;
    VmPixelFormat format = VM_PIXEL_NONE;
    std::vector<unsigned char> pixels;
};

bool VmIsPng(const unsigned char* data, std::size_t size);
bool VmIsJpeg(const unsigned char* data, std::size_t size);
bool VmDecodePng(const unsigned char* data, std::size_t size, VmDecodedImage& image);
bool VmDecodeJpeg(const unsigned char* data, std::size_t size, VmDecodedImage& image);

// True when width x height pixels of the given size stay within VmImage::MaxPixelBytes.
bool VmPixelsFit(unsigned long long width, unsigned long long height, unsigned bytesPerPixel);

}  // namespace Ostrel
