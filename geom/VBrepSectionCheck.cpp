// Section-count check of B-rep text files.

#include "geom/VBrepSectionCheck.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace Ostrel {

namespace {

// The sections the kernel reads, in file order; TShapes is the last one.
const char* const kSections[] = {"Locations", "Curve2ds", "Curves", "Polygon3D", "PolygonOnTriangulations",
                                 "Surfaces", "Triangulations", "TShapes"};

bool IsSection(const std::string& word)
{
    for (const char* section : kSections) {
        if (word == section)
            return true;
    }
    return false;
}

}  // namespace

bool BrepSectionCountsFit(std::istream& in)
{
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    bool fits = size >= 0;
    std::string line;
    while (fits && std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        std::int64_t count = 0;
        if (!(fields >> word) || !IsSection(word) || !(fields >> count))
            continue;
        // Every record takes at least one character and one separator.
        const std::streamoff rest = in.eof() ? 0 : size - in.tellg();
        fits = count <= rest / 2;
        if (word == "TShapes")
            break;
    }
    in.clear();
    in.seekg(0);
    return fits;
}

}  // namespace Ostrel
