// JPG decoding through libjpeg-turbo. Its default error handler ends the process, so errors jump back
// here instead; a warning (truncated or corrupt data the library would patch over) fails the load too.
#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

#include "image/VmImageDecoders.h"

namespace Ostrel {

namespace {

// A progressive file may hold any number of scans, and each is a pass over the whole picture: a
// crafted file of hundreds of them keeps the decoder busy for many seconds. Encoders write about ten.
constexpr int kMaxScans = 500;

struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

void LimitScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        JumpOut(info);
}

void Silent(j_common_ptr) {}

// A warning fails the load, so it ends the decoding at once: a file of repeated bogus scans, each
// warned about, would otherwise be decoded to its end first.
void StopOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        JumpOut(info);
}

// No C++ object with a destructor lives in this frame, so the jump skips only the library's frames.
bool Decode(const unsigned char* data, std::size_t size, VmDecodedImage& decoded, jpeg_decompress_struct& info,
            JpegErrors& errors)
{
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    errors.progress.progress_monitor = LimitScans;
    info.progress = &errors.progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !VmPixelsFit(info.image_width, info.image_height, 3)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || !VmPixelsFit(info.output_width, info.output_height, 3)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const std::size_t stride = std::size_t(info.output_width) * 3;
    // A failed allocation must not leave the decoder behind: a progressive file's coefficients
    // alone can take as much as its pixels.
    try {
        decoded.pixels.resize(stride * info.output_height);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = decoded.pixels.data() + stride * info.output_scanline;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    decoded.width = static_cast<int>(info.output_width);
    decoded.height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

bool VmIsJpeg(const unsigned char* data, std::size_t size) { return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF; }

bool VmDecodeJpeg(const unsigned char* data, std::size_t size, VmDecodedImage& decoded)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOut;
    errors.manager.output_message = Silent;
    errors.manager.emit_message = StopOnWarning;
    if (!Decode(data, size, decoded, info, errors))
        return false;
    decoded.format = VM_PIXEL_BGR24;
    return true;
}

}  // namespace Ostrel
