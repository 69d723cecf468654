// Spline from a point file: the open dialog, the reader, then the entity factory's spline.
#include "designcmd/VmSplineFromFileCommand.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmFileDialogHook.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntityFactory.h"
#include "designcmd/VmSplinePointFile.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmViewContext3d.h"

using namespace Ostrel;

bool VmSketchSplineFromFileCommand::execute()
{
    VmViewContext3d* context = getViewContext3d();
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    // Checked before the dialog opens, so nobody picks a file that no document could take.
    if (!document)
        return false;
    VmFileDialogRequest request;
    request.open = true;
    request.defaultExtension = L"spline";
    request.initialName = L"*.spline";
    request.filter = L"Spline File(*.spline)|*.spline||";
    std::wstring path;
    if (!VmFileDialog(request, path))
        return false;

    // The reader wants a UTF-8 path. When ok() holds there are at least two finite points, no
    // neighbours coinciding, so they go to the factory unchecked.
    const VmSplinePointFile file = VmReadSplinePointFile(vmstring2utf8(path));
    if (!file.ok()) {
        // Reader errors are bare clauses that finish this sentence, as in "was not used: it is a
        // folder."
        VmMessageBox(L"The spline file \"" + path + L"\" was not used: " + utf82vmtring(file.error) + L".");
        return false;
    }
    // Success is judged by the node count: 4 before and 5 after gives true, 4 and 4 false.
    const int before = document->GetNodeCount();
    AddNewEntity(*context, VrEntityFactory::MakeSpline(file.points), L"The spline of \"" + path + L"\"");
    return document->GetNodeCount() > before;
}
