/*
 * Reduces an oversized image to a size limit by box averaging, one target pixel at a time.
 */
#include "viz3d/VTexturePixels.h"

#include <algorithm>
#include <cstdint>

namespace Ostrel {

// On false, outWidth and outHeight are left untouched. bits must not point into out, which is
// cleared before anything is read.
bool VShrinkPixels(const unsigned char* bits, int width, int height, int bytesPerPixel, int maxSize,
                   std::vector<unsigned char>& out, int& outWidth, int& outHeight)
{
    out.clear();
    if (!bits || width <= 0 || height <= 0 || bytesPerPixel <= 0 || maxSize <= 0 ||
        (width <= maxSize && height <= maxSize))
        return false;
    const double factor = double(maxSize) / std::max(width, height);
    // For 4096 by 1000 and a limit of 1024 the factor is 0.25, giving 1024 by 250. A side that
    // would truncate to 0 is held at 1.
    outWidth = std::clamp(static_cast<int>(width * factor), 1, maxSize);
    outHeight = std::clamp(static_cast<int>(height * factor), 1, maxSize);
    out.resize(static_cast<size_t>(outWidth) * outHeight * bytesPerPixel);
    std::vector<std::uint64_t> sum(bytesPerPixel);
    for (int ty = 0; ty < outHeight; ++ty) {
        // Neighbouring spans meet without gap or overlap: 5 rows shrunk to 2 give rows 0 to 1 and
        // 2 to 4. The product is 64-bit so that large sizes cannot overflow.
        const int y0 = static_cast<int>(std::int64_t(ty) * height / outHeight);
        const int y1 = std::max(y0 + 1, static_cast<int>(std::int64_t(ty + 1) * height / outHeight));
        for (int tx = 0; tx < outWidth; ++tx) {
            const int x0 = static_cast<int>(std::int64_t(tx) * width / outWidth);
            const int x1 = std::max(x0 + 1, static_cast<int>(std::int64_t(tx + 1) * width / outWidth));
            std::fill(sum.begin(), sum.end(), 0);
            for (int y = y0; y < y1; ++y) {
                const unsigned char* row = bits + (static_cast<size_t>(y) * width + x0) * bytesPerPixel;
                for (int x = x0; x < x1; ++x, row += bytesPerPixel)
                    for (int c = 0; c < bytesPerPixel; ++c)
                        sum[c] += row[c];
            }
            const std::uint64_t count = std::uint64_t(y1 - y0) * (x1 - x0);
            unsigned char* target = &out[(static_cast<size_t>(ty) * outWidth + tx) * bytesPerPixel];
            for (int c = 0; c < bytesPerPixel; ++c)
                target[c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
        }
    }
    return true;
}

}  // namespace Ostrel
