// The record check that runs before the kernel reads a B-rep file, on its own: it must end on any
// bytes, quickly, without reading out of bounds.
#include "geom/VBrepSectionCheck.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Ostrel::BrepCountsFit(in);
    return 0;
}
