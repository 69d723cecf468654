/*
 * Turns a screen's GLX configurations into plain records and picks one from them in a single pass,
 * so the choice itself needs no X server. VChooseGLXFormat joins the two steps and supplies the
 * screen's default depth. A null display or an empty list gives a choice whose ids are 0.
 */
#include "viz3d/platform/VGLFormatRule.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

namespace Ostrel {

VGLFormatChoice VChooseGLFormat(const std::vector<VGLConfigRecord>& records, int defaultDepth)
{
    VGLFormatChoice choice;
    // Below any real count, so the first match with sample buffers is taken even if it reports 0
    // samples.
    int bestSamples = -1;
    int lastPlain = 0;
    int lastPlainAtDefaultDepth = 0;
    for (const VGLConfigRecord& r : records) {
        const bool match = r.renderable && !r.slow && r.window && r.doubleBuffer && r.rgba && r.depth >= 16 &&
                           r.stencil > 0;
        if (!match)
            continue;
        if (r.sampleBuffers > 0) {
            // Strictly greater keeps the first of equals: samples of 4, 8 and 8 pick the second
            // record.
            if (r.samples > bestSamples) {
                bestSamples = r.samples;
                choice.multisample = r.id;
                choice.useMultisample = true;
            }
        } else {
            lastPlain = r.id;
            if (r.visualDepth == defaultDepth)
                lastPlainAtDefaultDepth = r.id;
        }
    }
    // With a default depth of 24, matches of depth 24, 24 and 32 give the second; if the only
    // match has depth 32, that one is used.
    choice.plain = lastPlainAtDefaultDepth ? lastPlainAtDefaultDepth : lastPlain;
    return choice;
}

std::vector<VGLConfigRecord> VReadGLXConfigs(void* displayHandle, int screen)
{
    std::vector<VGLConfigRecord> records;
    Display* display = static_cast<Display*>(displayHandle);
    if (!display)
        return records;
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, screen, &count);
    if (!configs)
        return records;
    for (int i = 0; i < count; ++i) {
        auto get = [&](int attribute) {
            int value = 0;
            glXGetFBConfigAttrib(display, configs[i], attribute, &value);
            return value;
        };
        VGLConfigRecord r;
        r.id = get(GLX_FBCONFIG_ID);
        r.renderable = get(GLX_X_RENDERABLE) != 0;
        r.slow = get(GLX_CONFIG_CAVEAT) == GLX_SLOW_CONFIG;
        r.window = (get(GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) != 0;
        r.doubleBuffer = get(GLX_DOUBLEBUFFER) != 0;
        r.rgba = (get(GLX_RENDER_TYPE) & GLX_RGBA_BIT) != 0;
        r.depth = get(GLX_DEPTH_SIZE);
        r.stencil = get(GLX_STENCIL_SIZE);
        r.sampleBuffers = get(GLX_SAMPLE_BUFFERS);
        r.samples = get(GLX_SAMPLES);
        // A configuration without an X visual keeps visualDepth 0. The visual is allocated for the
        // caller, hence the XFree.
        if (XVisualInfo* visual = glXGetVisualFromFBConfig(display, configs[i])) {
            r.visualDepth = visual->depth;
            XFree(visual);
        }
        records.push_back(r);
    }
    XFree(configs);
    return records;
}

}  // namespace Ostrel

namespace Ostrel {

VGLFormatChoice VChooseGLXFormat(void* displayHandle)
{
    Display* display = static_cast<Display*>(displayHandle);
    if (!display)
        return VGLFormatChoice();
    const int screen = DefaultScreen(display);
    return VChooseGLFormat(VReadGLXConfigs(display, screen), DefaultDepth(display, screen));
}

}  // namespace Ostrel
