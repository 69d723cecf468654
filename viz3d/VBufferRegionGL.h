// A saved area of a window's buffers. This platform has no buffer regions, so devices hand out none;
// the record is kept for callers that ask.
#pragma once

#include "vizdb/VViewport.h"

namespace Ostrel {

class VBufferRegionGL {
public:
    VBufferRegionGL() = default;
    VBufferRegionGL(const VBufferRegionGL&) = delete;
    VBufferRegionGL& operator=(const VBufferRegionGL&) = delete;
    ~VBufferRegionGL() = default;

    unsigned long m_colourRegion = 0;
    unsigned long m_depthRegion = 0;
    VViewport m_viewport;
};

}  // namespace Ostrel
