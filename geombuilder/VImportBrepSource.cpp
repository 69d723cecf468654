// A shape read from a B-rep file.
#include "geombuilder/VImportBrepSource.h"

#include "core/dll/VmProgressIndicator.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <memory>

namespace Ostrel {

// Reads a shape from the file named by a URL parameter. Both the hook and doBuild copy the path
// from the parameter set into m_cached, which Dump prints, and the build gives up before touching
// the reader when the path is empty.
VImportBrepSource::VImportBrepSource()
{
    AddBound<std::wstring, VrUrlTrait>(m_cached.path, Import::FileURL);
    // Has no cache field, so the value lives in the parameter item alone.
    AddBound<std::wstring, VrStringTrait>(std::wstring(), Import::ImportSource);
}

void VImportBrepSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VImportBrepSource ").Line(L"  Start: " + m_cached.path);
}

bool VImportBrepSource::OnChangeParameter(const VrParameterItem&)
{
    // The changed item is not looked at: whichever parameter it is, the path is fetched again and
    // the change accepted.
    m_cached.path = GetParameterValue<std::wstring, VrUrlTrait>(*this, Import::FileURL);
    return true;
}

bool VImportBrepSource::doBuild(VBuildResult* result)
{
    m_cached.path = GetParameterValue<std::wstring, VrUrlTrait>(*this, Import::FileURL);
    if (m_cached.path.empty())
        return false;
    // Owned here and only lent to the reader, so it is destroyed when the build returns.
    std::unique_ptr<VmProgressIndicator> indicator(VmProgressIndicator::Create());
    result->Add(VBrepTools::ReadBrepFile(m_cached.path, indicator.get()));
    return result->Size() != 0;
}

}  // namespace Ostrel
