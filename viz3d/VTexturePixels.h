// Pixel preparation for texture upload.
#pragma once

#include <vector>

namespace Ostrel {

// Shrinks packed rows (bytesPerPixel bytes a pixel, no row padding) whose width or height exceeds
// maxSize so that both fit, keeping the aspect ratio, by averaging the source pixels under each
// target pixel. Returns false, leaving out empty, when nothing needs shrinking or the input is empty.
bool VShrinkPixels(const unsigned char* bits, int width, int height, int bytesPerPixel, int maxSize,
                   std::vector<unsigned char>& out, int& outWidth, int& outHeight);

}  // namespace Ostrel
