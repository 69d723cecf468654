// The component-file reader on any bytes, inserting into a document that already holds a node, with
// the real builder plug-ins when they sit beside the target: the node read must save again.
#include "core/base/VmStringConverter.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmSerializeDocument.h"
#include "fuzz/support/BuilderPlugins.h"
#include "fuzz/support/FuzzInput.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput::File file("fuzz-component", ".cxml");
    static const bool ready = (FuzzInput::Quiet(), FuzzInput::LoadBuilderPlugins(), true);
    (void)ready;
    file.write(data, size);
    Ostrel::VmDocument3d doc;
    doc.AddEntity(Ostrel::VrEntityFactory::MakeSphere(VMath::Vector3(0, 0, 0), 1.0));
    Ostrel::VmSerializeDocument files;
    if (Ostrel::VmEntityNode* node = files.OpenComponent(Ostrel::astring2wstring(file.path), &doc)) {
        std::ostringstream out;
        Ostrel::VmSerializeDocument::WriteComponent(out, doc, *node);
    }
    return 0;
}
