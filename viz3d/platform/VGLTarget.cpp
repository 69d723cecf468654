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
        // Rows of exactly width pixels into our own buffer, whatever pack settings or pack buffer
        // another reader left: any of them would make the driver write past the end.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        GLint packBuffer = 0;
        if (GLEW_VERSION_2_1 || GLEW_ARB_pixel_buffer_object)
            glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &packBuffer);
        if (packBuffer)
            glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        SelectReadBuffer();
        rgba.assign(static_cast<size_t>(width) * height * 4, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        if (packBuffer)
            glBindBuffer(GL_PIXEL_PACK_BUFFER, static_cast<GLuint>(packBuffer));
        glPopClientAttrib();
        ok = glGetError() == GL_NO_ERROR;
    }
    if (!wasCurrent)
        Release();
    return ok;
}

}  // namespace Ostrel
