#include "viz3d/platform/VGLTarget.h"

#include <GL/glew.h>

namespace Ostrel {

VGLTarget::~VGLTarget() = default;

bool VGLTarget::Resize(int, int)
{
    return false;
}

bool VGLTarget::ReadBack(std::vector<unsigned char>& rgba, int& width, int& height)
{
    const bool wasCurrent = IsCurrent();
    if (!wasCurrent && !MakeCurrent())
        return false;
    bool ok = GetSize(width, height) && width > 0 && height > 0;
    if (ok) {
        glFinish();
        while (glGetError() != GL_NO_ERROR) {
        }
        GLint alignment = 4;
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        SelectReadBuffer();
        rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glPixelStorei(GL_PACK_ALIGNMENT, alignment);
        ok = glGetError() == GL_NO_ERROR;
    }
    if (!wasCurrent)
        Release();
    return ok;
}

}  // namespace Ostrel
