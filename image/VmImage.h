// A decoded PNG or JPG picture: tightly packed rows, top row first, either 24-bit blue, green, red
// or 32-bit red, green, blue, alpha (pictures with transparency). Nothing here ends the program on a
// bad file; every failure is a false result and an empty image.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Ostrel {

enum VmPixelFormat {
    VM_PIXEL_NONE = 0,
    VM_PIXEL_BGR24 = 1,
    VM_PIXEL_RGBA32 = 2
};

class VmImage {
public:
    VmImage() = default;
    VmImage(const VmImage&) = delete;
    VmImage& operator=(const VmImage&) = delete;
    ~VmImage() = default;

    // Reads a regular file and decodes it by its content (not its extension). Replaces what the image
    // held; on failure the image is empty.
    bool LoadImageW(const std::wstring& path);
    // The same for a file's bytes already in memory.
    bool LoadFromMemory(const unsigned char* data, std::size_t size);
    void Release();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // 24, 32, or 0 while empty.
    int BPP() const { return m_bpp; }
    // Null while empty.
    const unsigned char* GetBits() const { return m_bits.empty() ? nullptr : m_bits.data(); }
    VmPixelFormat GetPixelFormat() const { return m_format; }

    // Pictures whose pixels would take more are refused before anything is allocated.
    static constexpr std::size_t MaxPixelBytes = std::size_t(256) << 20;

private:
    int m_width = 0;
    int m_height = 0;
    int m_bpp = 0;
    VmPixelFormat m_format = VM_PIXEL_NONE;
    std::vector<unsigned char> m_bits;
};

}  // namespace Ostrel
