// The file import entity builder.
#include "entitybuilder/VrImportEntityBuilder.h"

#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "entitybuilder/VrBuilderSteps.h"
#include "geomex/VBuildManager.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

using namespace VrBuilderSteps;

VrImportEntityBuilder::VrImportEntityBuilder()
{
    AddBoundParameter<std::wstring, VrUrlTrait>(*this, std::wstring(), Import::FileURL);
    AddBoundParameter<std::wstring, VrStringTrait>(*this, std::wstring(), Import::ImportSource);
}

VrEntity* VrImportEntityBuilder::CreateEntity()
{
    const std::wstring kind = GetParameterValue<std::wstring, VrStringTrait>(*this, Import::ImportSource);
    std::unique_ptr<VrEntity> entity = NewEntity(*this);
    VBuildSource* source = CreateStep(*this, *entity->GetBuildManager(), kind);
    if (!source)
        return nullptr;
    const VrParameterItem& path = *GetParameter(Import::FileURL);
    const VrParameterItem& format = *GetParameter(Import::ImportSource);
    // The source keeps its own kind too, so a stored graph names it twice over.
    Write(*source, path);
    Write(*source, format);
    Expose(*entity, source, {Import::FileURL, L"FileName", L"FileNameDesciption", false, true},
           HeldValue(*source, path));
    Expose(*entity, source, {Import::ImportSource, L"FileFormat", L"FileFormatDescription", false, true},
           HeldValue(*source, format));
    return entity.release();
}

void VrImportEntityBuilder::SeedFromStored(const VBuildManager& stored)
{
    const VBuildSource* source = stored.FindBuilder(0);
    if (!source) {
        // A kind the reader could not create: the exposed items still name it and the file.
        Seed(*this, stored, Import::ImportSource);
        Seed(*this, stored, Import::FileURL);
        return;
    }
    SetParameterValue<std::wstring, VrStringTrait>(*this, Import::ImportSource,
                                                   source->getDynamicClassId().getName());
    Seed(*this, *source, Import::FileURL);
}

}  // namespace Ostrel
