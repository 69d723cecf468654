// Fuzz target of the stock-shape face-list reader: any bytes as a file of face records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "viz3d/VPrimitiveFactory.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<Ostrel::VPrsShell> shell(Ostrel::VPrimitiveFactory::ReadPrsShape(in));
    if (!shell)
        __builtin_trap();
    // Every index the reader lets through must name a vertex it read, or drawing reads past the array.
    for (const auto& face : shell->Children<Ostrel::VPrsFace>()) {
        const std::size_t points = face->VertexBuffer().size() / 3;
        for (unsigned index : face->IndexBuffer())
            if (index >= points)
                __builtin_trap();
        if (!face->NormalBuffer().empty() && face->NormalBuffer().size() != face->VertexBuffer().size())
            __builtin_trap();
    }
    return 0;
}
