/*
 * Brings geometry, presentations, pictures and components from files into the open design. The
 * commands that build an entity from the file pass it to AddImported, which regenerates it, checks
 * it for geometry and then gives it to the document. The entity importer and the component
 * serializer write into the context or document themselves, so their commands check just the
 * reported result. Refusals go through Refuse, which tells the user and supplies the false that
 * the command returns.
 */
#include "designdata/VmImportCommand.h"

#include <memory>

#include "core/base/TSingleton.h"
#include "core/base/VmFileUtil.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "data/VrGroupEntity.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityImporter.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmFileCommandSupport.h"
#include "designdata/VmSerializeDocument.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShapeImporterFactory.h"
#include "mvc/VmCommandIds.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsShapeImporterFactory.h"

namespace Ostrel {

using namespace VmFileCommandSupport;

namespace {

// Searches groups recursively and stops at the first member with geometry. Null members are
// skipped, and a group of empty groups counts as empty.
bool HasGeometry(const VrEntity& entity)
{
    // The static_cast below relies on this class id match.
    if (entity.getDynamicClassId() == VrGroupEntity::getClassId()) {
        const auto& group = static_cast<const VrGroupEntity&>(entity);
        for (auto it = group.begin(); it != group.end(); ++it) {
            if (*it && HasGeometry(**it))
                return true;
        }
        return false;
    }
    const std::shared_ptr<VStableShape> shape = entity.GetShape();
    if (!shape)
        return false;
    const std::list<VTopoShape*>& topology = shape->GetTopoShape();
    // Presentation shapes decide just when there is no topology. With topology present, at least
    // one of its shapes must hold something.
    if (topology.empty())
        return !shape->GetPrsShape().empty();
    for (const VTopoShape* node : topology) {
        if (!VBrepTools::HoldsNothing(node))
            return true;
    }
    return false;
}

bool Refuse(const std::wstring& path, const wchar_t* reason)
{
    Tell(L"Cannot import \"" + path + L"\": " + reason + L".");
    return false;
}

// Existence is looked up after the failure, purely to choose the wording.
bool RefuseUnreadable(const std::wstring& path)
{
    return Refuse(path, VmFileUtil::isFileExist(path) ? L"it could not be read" : L"the file does not exist");
}

// The entity is built here, before it enters the project (which cannot give it back): without
// geometry it is deleted and nothing is added. A placed node's box starts at the origin.
bool AddImported(VmViewContext3d* context, VrEntity* made, const std::wstring& path, const std::wstring& label)
{
    // Takes ownership before any check, so each early return deletes the entity and callers have
    // nothing to free.
    std::unique_ptr<VrEntity> entity(made);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return false;
    if (!entity)
        return RefuseUnreadable(path);
    // An entity may read its file as late as this, so a bad file can pass the null check above and
    // fail here.
    if (!entity->Regenerate())
        return RefuseUnreadable(path);
    if (!HasGeometry(*entity))
        return Refuse(path, L"it holds no geometry");
    VmEntityNode* node = document->AddEntity(entity.get());
    if (!node)
        return Refuse(path, L"the design cannot take another entity");
    // Ownership is given up once a node has come back. Releasing before AddEntity would leak the
    // entity when the document refuses it.
    entity.release();
    const VMath::AxisAlignedBox& box = node->GetBBox();
    // A box that is not finite has no usable corner to move by. Otherwise a minimum of (10, 0, -5)
    // moves the node by (-10, 0, 5).
    if (box.isFinite())
        node->Translate(-box.getMinimum());
    node->SetName(label);
    node->updateTransform(false);
    context->Update(49);
    return true;
}

// The importer of that name and the file to import; null when the registry has no such importer
// (which the user is told, before any dialog) or the user cancelled.
template <class Registry>
auto Choose(const std::wstring& name, const std::wstring& given, std::wstring& path, std::wstring& label)
    -> decltype(TSingleton<Registry>::Instance().GetObjectW(name))
{
    auto* importer = TSingleton<Registry>::Instance().GetObjectW(name);
    if (!importer) {
        Tell(L"There is no importer named \"" + name + L"\".");
        return nullptr;
    }
    // The caller may use path and label once the result is non-null.
    return ChoosePath(given, RegistryDialog(true, *importer), path, label) ? importer : nullptr;
}

}  // namespace

// Null when the command runs in a context that is not a 3D one; AddImported accepts that and
// returns false.
VmViewContext3d* VmImportCommand::getViewContext3d() const
{
    return dynamic_cast<VmViewContext3d*>(getViewContext());
}

bool VmImportTopoShapeCommand::import(const std::wstring& given)
{
    std::wstring path, label;
    const VTopoShapeImporter* importer = Choose<VTopoShapeImporterFactory>(m_importer, given, path, label);
    // The && keeps ImportFile from running without an importer and a path. It is given the
    // importer's builder name here, whereas the presentation import passes the importer's own
    // name.
    return importer && AddImported(getViewContext3d(),
                                   VrEntityFactory::ImportFile(path, importer->GetBuilderName(), false), path, label);
}

bool VmImportPrsShapeCommand::import(const std::wstring& given)
{
    std::wstring path, label;
    return Choose<VPrsShapeImporterFactory>(m_importer, given, path, label) &&
           AddImported(getViewContext3d(), VrEntityFactory::ImportFile(path, m_importer, true), path, label);
}

VmImportImageCommand::VmImportImageCommand() : VmImportPrsShapeCommand(VmCommandIds::ImportImage) {}

bool VmImportEntityCommand::import(const std::wstring& given)
{
    VmViewContext3d* context = getViewContext3d();
    std::wstring path, label;
    VmEntityImporter* importer = Choose<VmEntityImporterManager>(m_importer, given, path, label);
    if (!importer || !context)
        return false;
    // The importer adds to the context directly, so there is no entity here to regenerate or test
    // for geometry.
    if (!importer->Import(path, context))
        return Refuse(path, L"the importer added nothing");
    context->Update(49);
    return true;
}

bool VmImportBrepCommand::execute()
{
    std::wstring path, label;
    if (!ChoosePath(std::wstring(), BrepDialog(true), path, label))
        return false;
    return AddImported(dynamic_cast<VmViewContext3d*>(getViewContext()),
                       VrEntityFactory::ImportFile(path, L"VImportBrepSource", false), path, label);
}

bool VmImportComponentCommand::execute()
{
    auto* context = dynamic_cast<VmViewContext3d*>(getViewContext());
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    // Checked before the dialog, so the user is not asked for a file that has no document to go
    // into.
    if (!document)
        return false;
    std::wstring path, label;
    if (!ChoosePath(std::wstring(), ComponentDialog(true), path, label))
        return false;
    VmSerializeDocument files;
    if (!files.OpenComponent(path, document)) {
        // The serializer knows why it failed, so its own message is shown in place of a Refuse
        // sentence.
        Tell(files.GetError());
        return false;
    }
    context->Update(49);
    return true;
}

}  // namespace Ostrel
