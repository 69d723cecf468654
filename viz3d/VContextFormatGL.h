// The pixel format a device is asked for. Windows get the configuration the start-up chose; of these
// fields only the double-buffer flag is read.
#pragma once

namespace Ostrel {

struct VContextFormatGL {
    int depthBits = 24;
    int stencilBits = 8;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int accumRedBits = 0;
    int accumGreenBits = 0;
    int accumBlueBits = 0;
    int accumAlphaBits = 0;
    int reservedSize = 16;
    bool reservedFlag = false;
    bool doubleBuffer = true;
    bool stereo = false;
    bool reserved1 = false;
    bool reserved2 = false;
};

}  // namespace Ostrel
