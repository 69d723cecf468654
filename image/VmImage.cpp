// Reading picture files: only regular files of bounded size, decoded by their signature.
#include "image/VmImage.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "core/base/VmStringConverter.h"
#include "image/VmImageDecoders.h"

namespace Ostrel {

namespace {

// Compressed data larger than the largest picture accepted, with room for ancillary chunks.
constexpr std::size_t kMaxFileBytes = 2 * VmImage::MaxPixelBytes;

// On false, bytes may already be resized or partly filled, so the caller must not use it.
bool ReadRegularFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    struct stat info;
    // Checked before opening, since fopen on a named pipe could wait for a writer.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Bounds the allocation below to 512 MiB, twice the pixel limit.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > kMaxFileBytes)
        return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return false;
    // The file must not have grown since the size was taken.
    return std::fgetc(file.get()) == EOF;
}

}  // namespace

// Both sides are below 2^31, so their product cannot overflow 64 bits. 100000 x 100000 at 3 bytes
// is 10^10 pixels against 268435456 / 3 = 89478485, so it is refused. bytesPerPixel must not be
// zero.
bool VmPixelsFit(unsigned long long width, unsigned long long height, unsigned bytesPerPixel)
{
    if (width == 0 || height == 0 || width > 0x7fffffffULL || height > 0x7fffffffULL)
        return false;
    return width * height <= VmImage::MaxPixelBytes / bytesPerPixel;
}

bool VmImage::LoadImageW(const std::wstring& path)
{
    Release();
    std::vector<unsigned char> bytes;
    if (!ReadRegularFile(vmstring2utf8(path), bytes))
        return false;
    return LoadFromMemory(bytes.data(), bytes.size());
}

bool VmImage::LoadFromMemory(const unsigned char* data, std::size_t size)
{
    // The old pixels go first, so data must not point into this image's own buffer.
    Release();
    if (!data)
        return false;
    VmDecodedImage decoded;
    bool ok = false;
    try {
        if (VmIsPng(data, size))
            ok = VmDecodePng(data, size, decoded);
        else if (VmIsJpeg(data, size))
            ok = VmDecodeJpeg(data, size, decoded);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        return false;
    // Reached only after a complete decode, so a failure leaves the state set by Release.
    m_width = decoded.width;
    m_height = decoded.height;
    m_format = decoded.format;
    m_bpp = decoded.format == VM_PIXEL_BGR24 ? 24 : 32;
    m_bits = std::move(decoded.pixels);
    return true;
}

void VmImage::Release()
{
    m_width = 0;
    m_height = 0;
    m_bpp = 0;
    m_format = VM_PIXEL_NONE;
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<unsigned char>().swap(m_bits);
}

}  // namespace Ostrel
