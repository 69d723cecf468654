// The presentation import entity builder.
#include "entitybuilder/VrImportPrsEntityBuilder.h"

#include "core/base/TSingleton.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrGroupEntity.h"
#include "data/VrPrsEntity.h"
#include "entitybuilder/VrBuilderSteps.h"
#include "geomex/VBuildManager.h"
#include "geomex/VParameterNames.h"
#include "vizdb/VPrsShape.h"
#include "vizdb/VPrsShapeImporterFactory.h"

#include <list>

namespace Ostrel {

using namespace VrBuilderSteps;

namespace {

// Imports a presentation file while the entity is being created, rather than through a build step.
// The named importer returns a list of shapes, which becomes one entity or a group with a child
// for each shape. Name, builder id and two read-only parameters are then set on the result, and
// those parameters are what seeding later reads back.
std::wstring LastComponent(const std::wstring& path)
{
    // Both separators count, whichever comes last: "models/old\part" gives "part". A path that
    // ends in a separator gives an empty name.
    const std::wstring::size_type separator = path.find_last_of(L"/\\");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

// The importer's list; shapes still in it when it goes are deleted, so none leaks on a failure.
struct ImportedShapes {
    std::unique_ptr<std::list<VPrsShape*>> list;
    ~ImportedShapes()
    {
        if (list)
            for (VPrsShape* shape : *list)
                delete shape;
    }
    // The next shape, which the caller then owns; null entries are dropped.
    VPrsShape* Take()
    {
        while (!list->empty()) {
            VPrsShape* shape = list->front();
            list->pop_front();
            if (shape)
                return shape;
        }
        return nullptr;
    }
};

std::unique_ptr<VrEntity> EntityOf(ImportedShapes& shapes)
{
    // Null entries are not counted, so a list of one shape and two nulls makes a single entity,
    // not a group.
    std::size_t count = 0;
    for (const VPrsShape* shape : *shapes.list)
        count += shape != nullptr;
    if (count == 0)
        return nullptr;
    if (count == 1)
        return std::make_unique<VrPrsEntity>(shapes.Take());
    auto group = std::make_unique<VrGroupEntity>();
    while (VPrsShape* shape = shapes.Take()) {
        auto child = std::make_unique<VrPrsEntity>(shape);
        child->SetName(shape->GetName());
        // The group owns the child only if it accepts it; a refused child is deleted at the end of
        // this pass.
        if (group->AddEntity(child.get()))
            child.release();
    }
    return group;
}

}  // namespace

VrImportPrsEntityBuilder::VrImportPrsEntityBuilder()
{
    AddBoundParameter<std::wstring, VrUrlTrait>(*this, std::wstring(), Import::FileURL);
    AddBoundParameter<std::wstring, VrStringTrait>(*this, std::wstring(), Import::ImportSource);
}

VrEntity* VrImportPrsEntityBuilder::CreateEntity()
{
    const std::wstring name = GetParameterValue<std::wstring, VrStringTrait>(*this, Import::ImportSource);
    const std::wstring path = GetParameterValue<std::wstring, VrUrlTrait>(*this, Import::FileURL);
    VPrsShapeImporter* importer = TSingleton<VPrsShapeImporterFactory>::Instance().GetObjectW(name);
    if (!importer)
        return nullptr;
    ImportedShapes shapes;
    shapes.list.reset(importer->Import(path));
    if (!shapes.list)
        return nullptr;
    std::unique_ptr<VrEntity> entity = EntityOf(shapes);
    if (!entity)
        return nullptr;
    // This also names a lone shape's entity after the file; only children of a group carry their
    // shape's name.
    entity->SetName(LastComponent(path));
    entity->SetEntityBuilder(getDynamicClassId().getName());
    // There is no source to bind to, so null is passed. The first true shows the caption and
    // description as written, the second makes the item read-only.
    Expose(*entity, nullptr, {Import::FileURL, L"Source", L"File name", true, true},
           *GetParameter(Import::FileURL)->GetValue());
    Expose(*entity, nullptr, {Import::ImportSource, L"Format", L"Importer format", true, true},
           *GetParameter(Import::ImportSource)->GetValue());
    return entity.release();
}

void VrImportPrsEntityBuilder::SeedFromStored(const VBuildManager& stored)
{
    // The ids are the ones CreateEntity exposed, so the pair stored with the entity is enough to
    // import the file again.
    Seed(*this, stored, Import::FileURL);
    Seed(*this, stored, Import::ImportSource);
}

}  // namespace Ostrel
