/*
 * Gathers shapes or a single node from the view context, asks for a target file where none is
 * given, and hands both to the writer. Each command checks what there is to write before it opens
 * the dialog, and it ends with false when the user cancels. The two shape exports share
 * ShapesToExport, so they agree on what the selection means.
 */
#include "designdata/VmExportCommand.h"

#include "core/base/TSingleton.h"
#include "core/base/VmStringConverter.h"
#include "core/dll/VmProgressIndicator.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmFileCommandSupport.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSerializeDocument.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShapeExporterManager.h"
#include "vizbridge/VStableShape.h"

namespace Ostrel {

using namespace VmFileCommandSupport;

namespace {

// Appends to the list, so one list can gather several nodes. Nothing is filtered out but null
// entries: two nodes that show the same entity list its shapes twice.
void CollectShapes(const VmEntityNode& node, std::list<VTopoShape*>& shapes)
{
    if (const std::shared_ptr<VStableShape> shape = node.GetShape()) {
        for (VTopoShape* topology : shape->GetTopoShape()) {
            if (topology)
                shapes.push_back(topology);
        }
    }
    // A group's own shapes are empty (a user's group has no entity at all): its members hold them.
    if (node.IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode&>(node).GetChildren())
            CollectShapes(*child, shapes);
    }
}

bool NothingToExport()
{
    Tell(L"Nothing to export: the selection or the design holds no shapes.");
    return false;
}

// The reason may be empty: the text is then Cannot write "a.brep". and otherwise Cannot write
// "a.brep": reason. The result is false so that callers can return the call directly.
bool WriteFailed(const std::wstring& path, const std::wstring& reason)
{
    Tell(L"Cannot write \"" + path + L"\"" + (reason.empty() ? std::wstring() : L": " + reason) + L".");
    return false;
}

}  // namespace

std::list<VTopoShape*> VmExportCommand::ShapesToExport(const VmViewContext3d& context)
{
    std::list<VTopoShape*> shapes;
    std::list<VmEntityNode*> selected;
    // The selection decides even when it holds no shapes: one selected node without a shape gives
    // an empty list, not the whole design. Without a selection and without a document the list is
    // empty too.
    if (context.getSelectedNode(selected) > 0) {
        for (const VmEntityNode* node : selected)
            CollectShapes(*node, shapes);
    } else if (const VmDocument3d* document = context.getDocument3d()) {
        for (auto it = document->begin(); it != document->end(); ++it)
            CollectShapes(*VmDocument3d::toEntity(it), shapes);
    }
    return shapes;
}

bool VmExportCommand::Export(const std::wstring& given)
{
    auto* context = dynamic_cast<VmViewContext3d*>(getViewContext());
    if (!context)
        return false;
    // Looked up by name at each run, so an unknown name shows up here and not when the command is
    // constructed.
    VTopoShapeExporter* exporter = TSingleton<VTopoShapeExporterManager>::Instance().GetObjectW(m_exporter);
    if (!exporter) {
        Tell(L"There is no exporter named \"" + m_exporter + L"\".");
        return false;
    }
    // Asked before the dialog, so nobody chooses a file that is then not written.
    const std::list<VTopoShape*> shapes = ShapesToExport(*context);
    if (shapes.empty())
        return NothingToExport();
    std::wstring path, label;
    if (!ChoosePath(given, RegistryDialog(false, *exporter), path, label))
        return false;
    // The exporter answers only true or false, so there is no reason to pass on.
    if (!exporter->Export(path, shapes))
        return WriteFailed(path, std::wstring());
    return true;
}

bool VmExportBrepCommand::execute()
{
    auto* context = dynamic_cast<VmViewContext3d*>(getViewContext());
    if (!context)
        return false;
    const std::list<VTopoShape*> shapes = VmExportCommand::ShapesToExport(*context);
    if (shapes.empty())
        return NothingToExport();
    std::wstring path, label;
    if (!ChoosePath(std::wstring(), BrepDialog(false), path, label))
        return false;
    // The indicator is made only after a file is chosen, and lives until the command returns,
    // which covers the whole write.
    std::unique_ptr<VmProgressIndicator> indicator(VmProgressIndicator::Create());
    std::string error;
    if (!VBrepTools::SaveBrepFile(shapes, path, indicator.get(), error))
        return WriteFailed(path, utf82vmtring(error));
    return true;
}

bool VmExportComponentCommand::isEnabled()
{
    auto* context = dynamic_cast<VmViewContext3d*>(getViewContext());
    // The list is filled only to get the count. Execute makes the same test again, so it does not
    // depend on having been enabled first.
    std::list<VmEntityNode*> nodes;
    return VmViewCommand::isEnabled() && context && context->getSelectedNode(nodes) == 1;
}

bool VmExportComponentCommand::execute()
{
    auto* context = dynamic_cast<VmViewContext3d*>(getViewContext());
    std::list<VmEntityNode*> nodes;
    if (!context || context->getSelectedNode(nodes) != 1)
        return false;
    std::wstring path, label;
    if (!ChoosePath(std::wstring(), ComponentDialog(false), path, label))
        return false;
    VmSerializeDocument files;
    // The count of one checked above makes front() valid. The message comes from the serializer
    // and is shown as it stands.
    if (!files.SaveComponent(path, context->getDocument3d(), nodes.front())) {
        Tell(files.GetError());
        return false;
    }
    return true;
}

}  // namespace Ostrel
