// Small PNG and JPG files made by the tests themselves, with known pixels.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace ImageWriters {

// Encodes PNG and JPG files in memory from a simple colour formula, so tests can work out the
// pixels they expect instead of keeping sample files. MakePng lays out rows as a PngLayout asks
// and hands them to WriteRows, which drives libpng and collects its output through Append.
// MakeJpeg feeds libjpeg one row at a time. Both return the bytes of a file, which WriteFile can
// put on disk.
struct PngLayout {
    int width = 33;
    int height = 17;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    bool interlaced = false;
    bool transparentPaletteEntry = false;
};

// The red, green and blue of pixel (x, y): distinct per row and column.
inline void Rgb(int x, int y, unsigned char rgb[3])
{
    // The casts keep the low eight bits, so larger pictures wrap: x = 39 gives 273, stored as 17.
    rgb[0] = static_cast<unsigned char>(x * 7);
    rgb[1] = static_cast<unsigned char>(y * 13);
    rgb[2] = static_cast<unsigned char>(200 - x - y);
}

// libpng calls this for each piece of output; the pointer it carries is the vector that WriteRows
// registered, and pieces arrive in file order.
inline void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Writes prepared rows; nothing with a destructor lives in this frame, which libpng may jump back to.
inline bool WriteRows(const PngLayout& layout, std::vector<png_bytep>& rows, std::vector<unsigned char>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no handlers given, a libpng error jumps back here with a nonzero result, so this must
    // stand before the calls that write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, &Append, nullptr);
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // One entry makes index 0 transparent; palette colours beyond the list count as opaque.
    png_byte alpha[1] = {0};
    if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 4);
        if (layout.transparentPaletteEntry)
            png_set_tRNS(png, info, alpha, 1, nullptr);
    }
    png_write_info(png, info);
    // Must come after png_write_info: png_set_swap takes effect only once the writer knows that
    // the depth is 16.
    if (layout.bitDepth == 16)
        png_set_swap(png);  // the rows hold the machine's byte order
    // Takes the whole picture at once, since an interlaced file needs several passes over the
    // rows.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Grey pictures take the red of Rgb; palette pictures index a palette of 4 colours by (x + y) % 4.
inline std::vector<unsigned char> MakePng(const PngLayout& layout)
{
    const int channels = layout.colourType == PNG_COLOR_TYPE_RGB ? 3
                         : layout.colourType == PNG_COLOR_TYPE_RGBA ? 4
                         : layout.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    const int bytes = layout.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<unsigned char>> rows(layout.height, std::vector<unsigned char>(layout.width * channels * bytes));
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            unsigned char rgb[3];
            Rgb(x, y, rgb);
            // Only the first channels entries are written, so grey uses the red alone. Grey with
            // alpha therefore needs its alpha in entry 1, in place of the green.
            unsigned short values[4] = {rgb[0], rgb[1], rgb[2], 255};
            if (layout.colourType == PNG_COLOR_TYPE_PALETTE)
                values[0] = static_cast<unsigned short>((x + y) % 4);
            if (layout.colourType == PNG_COLOR_TYPE_RGBA)
                values[3] = static_cast<unsigned short>(x * 5);
            if (layout.colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
                values[1] = static_cast<unsigned short>(x * 5);
            for (int c = 0; c < channels; ++c) {
                unsigned char* at = &rows[y][(x * channels + c) * bytes];
                if (bytes == 2) {
                    // 257 is 0x0101, which repeats the byte: 200 becomes 0xC8C8, and 255 becomes
                    // the full 65535.
                    const unsigned short wide = static_cast<unsigned short>(values[c] * 257);
                    std::memcpy(at, &wide, 2);
                } else {
                    *at = static_cast<unsigned char>(values[c]);
                }
            }
        }
    }
    // These point into rows, which must stay alive and unresized until WriteRows returns.
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    std::vector<unsigned char> out;
    // A failed write may have left part of a file in out; clearing it makes failure an empty
    // result.
    if (!WriteRows(layout, pointers, out))
        out.clear();
    return out;
}

// An RGB (or grey) JPG of Rgb's colours at high quality; progressive when given a scan script.
inline std::vector<unsigned char> MakeJpeg(int width, int height, bool grey,
                                           const std::vector<jpeg_scan_info>& scans = {})
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so buffer and size are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Picks its defaults from the input colour space, so that must be set first; quality and scans
    // come after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (!scans.empty()) {
        // Only the pointer is kept, so scans must outlive the compression.
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(width * info.input_components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            unsigned char rgb[3];
            Rgb(x, info.next_scanline, rgb);
            for (int c = 0; c < info.input_components; ++c)
                row[x * info.input_components + c] = rgb[c];
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    // Copied out before the buffer is freed; destroying the compressor does not free it.
    std::vector<unsigned char> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// Returns the path so that the call can be nested in a load. Empty bytes give a file of length
// zero.
inline std::string WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

}  // namespace ImageWriters
