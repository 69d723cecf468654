// PNG decoding through libpng's simplified reader, which reports errors as results instead of
// aborting, and converts palette, grey, 16-bit and interlaced pictures to 8-bit rows.
#include <png.h>

#include <cstring>
#include <new>

#include "image/VmImageDecoders.h"

namespace Ostrel {

bool VmIsPng(const unsigned char* data, std::size_t size)
{
    return size >= 8 && png_sig_cmp(const_cast<png_bytep>(data), 0, 8) == 0;
}

bool VmDecodePng(const unsigned char* data, std::size_t size, VmDecodedImage& decoded)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        png_image_free(&image);
        return false;
    }
    // Sixteen-bit samples without a gamma chunk are sRGB, as pictures are saved; libpng would take
    // them for linear light and brighten every mid tone.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_BGR;
    const unsigned bytesPerPixel = alpha ? 4 : 3;
    if (!VmPixelsFit(image.width, image.height, bytesPerPixel)) {
        png_image_free(&image);
        return false;
    }
    try {
        decoded.pixels.resize(std::size_t(image.width) * image.height * bytesPerPixel);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return false;
    }
    // A positive stride of exactly one row: packed rows, top row first.
    const png_int_32 stride = static_cast<png_int_32>(image.width * bytesPerPixel);
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), stride, nullptr)) {
        png_image_free(&image);
        return false;
    }
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.format = alpha ? VM_PIXEL_RGBA32 : VM_PIXEL_BGR24;
    return true;
}

}  // namespace Ostrel
