// Edge sampling at a fixed chordal deflection.
#include "geom/VTopoEdgeExplor.h"

#include "geom/VTopoEdge.h"
#include "geom/platform/VKernelCall.h"

#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Trsf.hxx>

namespace Ostrel {

namespace {

// Turns an edge's 3D curve into a flat float polyline. The curve is sampled in its own
// coordinates, each point is moved by the edge's location, and the finished array is swapped into
// the caller's only after the kernel call has succeeded.
constexpr double kEdgeDeflection = 0.001;

}  // namespace

// Keeps a reference, so the edge node must outlive this object.
VTopoEdgeExplor::VTopoEdgeExplor(VTopoEdge& edge) : m_Edge(edge) {}

bool VTopoEdgeExplor::Explor(std::vector<float>* points)
{
    if (!points || m_Edge.IsNull() || m_Edge.GetShape().ShapeType() != TopAbs_EDGE)
        return false;
    std::vector<float> samples;
    const bool ran = CallKernel([&] {
        // The edge's own curve is sampled: a NURBS copy would give a polyline of the same
        // deflection at many times the cost.
        const TopoDS_Edge& edge = TopoDS::Edge(m_Edge.GetShape());
        TopLoc_Location location;
        double first = 0.0, last = 0.0;
        // The curve comes without the edge's location, which is returned separately and has to be
        // applied to each sample. The edge's orientation plays no part, so a reversed edge is
        // still sampled from first to last.
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
        // Leaving early keeps samples empty, which the check after the call turns into false.
        if (curve.IsNull())
            return;
        GeomAdaptor_Curve adaptor(curve, first, last);
        GCPnts_QuasiUniformDeflection sampler(adaptor, kEdgeDeflection, GeomAbs_C1);
        if (!sampler.IsDone() || sampler.NbPoints() < 1)
            return;
        const gp_Trsf toWorld = location.Transformation();
        const bool moved = !location.IsIdentity();
        samples.resize(3 * static_cast<size_t>(sampler.NbPoints()));
        for (int k = 1; k <= sampler.NbPoints(); ++k) {
            const gp_Pnt p = moved ? sampler.Value(k).Transformed(toWorld) : sampler.Value(k);
            // Kernel points count from 1: k = 2 fills floats 3 to 5.
            const size_t at = 3 * static_cast<size_t>(k - 1);
            samples[at] = static_cast<float>(p.X());
            samples[at + 1] = static_cast<float>(p.Y());
            samples[at + 2] = static_cast<float>(p.Z());
        }
    });
    if (!ran || samples.empty())
        return false;
    points->swap(samples);
    return true;
}

}  // namespace Ostrel
