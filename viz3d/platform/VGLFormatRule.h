// The rule that picks the framebuffer configuration every window uses, as a pure function over config
// records, and the reader that makes the records from GLX.
#pragma once

#include <vector>

namespace Ostrel {

struct VGLConfigRecord {
    int id = 0;                 // GLX_FBCONFIG_ID
    bool renderable = false;    // has an X visual
    bool slow = false;          // caveat "slow": not fully accelerated
    bool window = false;        // can draw to a window
    bool doubleBuffer = false;
    bool rgba = false;
    int depth = 0;
    int stencil = 0;
    int sampleBuffers = 0;
    int samples = 0;
    int visualDepth = 0;
};

struct VGLFormatChoice {
    int multisample = 0;  // 0: none
    int plain = 0;        // 0: none
    bool useMultisample = false;

    // The configuration windows are made with; 0 when nothing matched.
    int Chosen() const { return useMultisample ? multisample : plain; }
};

// A record matches when it is renderable, not slow, draws to a window, is double-buffered RGBA, has
// at least 16 depth bits and some stencil. Among matches with sample buffers the one with most
// samples wins (the first of equals) and sets useMultisample; among the others the last match wins,
// the last of those whose visual has the screen's default depth when there is one (an X server may
// list a 32-bit ARGB visual last, which would make windows translucent under a compositor).
VGLFormatChoice VChooseGLFormat(const std::vector<VGLConfigRecord>& records, int defaultDepth);

// The records of every configuration of a screen of an X display (a Display*).
std::vector<VGLConfigRecord> VReadGLXConfigs(void* display, int screen);

}  // namespace Ostrel

namespace Ostrel {

// The rule applied to the configurations of the default screen of an X display (a Display*).
VGLFormatChoice VChooseGLXFormat(void* display);

}  // namespace Ostrel
