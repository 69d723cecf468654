// A point marker sphere.
#include "geombuilder/VVertexSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {
const double kMarkerRadius = 2.0;
}

VVertexSource::VVertexSource()
{
    AddParameter(GetParameterManager(), m_cached.position, Vertex::Position);
}

void VVertexSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VVertexSource ").Point(L"", m_cached.position);
}

bool VVertexSource::OnChangeParameter(const VrParameterItem& item)
{
    if (item.GetId() != Vertex::Position)
        return false;
    m_cached.position = GetItemValue<VMath::Vector3>(&item);
    return true;
}

bool VVertexSource::doBuild(VBuildResult* result)
{
    // Read like every other kind: a design file restores the item without asking the veto hook.
    m_cached.position = GetParameterValue<VMath::Vector3>(*this, Vertex::Position);
    result->Add(VBrepTools::MakeSphere(m_cached.position, kMarkerRadius));
    return result->Size() != 0;
}

}  // namespace Ostrel
