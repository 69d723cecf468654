// The design-file reader on any bytes, with the real builder plug-ins when they sit beside the target
// (the fuzz build makes them): whatever it reads must save again.
#include "core/base/VmStringConverter.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmSerializeDocument.h"
#include "fuzz/support/BuilderPlugins.h"
#include "fuzz/support/FuzzInput.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput::File file("fuzz-design", ".velm");
    static const bool ready = (FuzzInput::Quiet(), FuzzInput::LoadBuilderPlugins(), true);
    (void)ready;
    file.write(data, size);
    Ostrel::VmDocument3d doc;
    Ostrel::VmSerializeDocument files;
    if (files.Open(Ostrel::astring2wstring(file.path), &doc)) {
        std::ostringstream out;
        Ostrel::VmSerializeDocument::WriteDesign(out, doc);
    }
    return 0;
}
