// Small PNG files made by the tests.
#pragma once

#include <png.h>

#include <functional>
#include <string>
#include <vector>

namespace GLTest {

// An RGB picture, top row first, from a colour function of (x, y from the top).
inline bool WriteRgbPng(const std::string& path, int width, int height,
                        const std::function<void(int, int, unsigned char*)>& colour)
{
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            colour(x, y, &rgb[(static_cast<size_t>(y) * width + x) * 3]);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
}

}  // namespace GLTest
