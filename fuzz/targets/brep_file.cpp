// ReadBrepFile on any bytes: the record check, the kernel's reader under its fault guard, the size and
// depth limits of the shape tree, the release of what was read and of the node.
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "fuzz/support/FuzzInput.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput::File file("fuzz-brep", ".brep");
    file.write(data, size);
    std::wstring path(file.path.begin(), file.path.end());
    // Not built into a tree: a file may share sub-shapes into the tens of millions of nodes that the
    // reader allows, gigabytes beyond the fuzzer's memory limit.
    std::unique_ptr<Ostrel::VTopoShape> shape(Ostrel::VBrepTools::ReadBrepFile(path, nullptr));
    return 0;
}
