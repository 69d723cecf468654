// Face tessellation: mesh, world-space points, outward normals, winding by the face's orientation.
#include "geom/VTopoFaceExplor.h"

#include "geom/VTopoFace.h"
#include "geom/platform/VKernelCall.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace Ostrel {

double VTopoFaceExplor::m_Tolerance = 0.1;

namespace {

constexpr double kAngularDeflection = 0.5;
// Normals shorter than this come from a degenerate point of the surface (a cone's apex, a pole).
constexpr double kMinNormalLength = 1e-10;
const gp_Vec kDegenerateNormal(0.5, 0.0, 0.0);

bool hasMesh(const TopoDS_Face& face, double deflection)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, location);
    return !mesh.IsNull() && mesh->NbTriangles() > 0 && mesh->Deflection() <= deflection;
}

// The faces of a converted shape are explored one after the other, so the first face meshes the
// whole tree it belongs to in one parallel pass: the edges are discretised once and the faces are
// spread over the cores. A face meshed finely enough before is not meshed again.
void ensureMesh(const VTopoShape& node, const TopoDS_Face& face, double deflection)
{
    if (hasMesh(face, deflection))
        return;
    const VTopoShape* root = &node;
    while (root->GetParent())
        root = root->GetParent();
    if (root != &node && !root->IsNull())
        BRepMesh_IncrementalMesh(root->GetShape(), deflection, Standard_False, kAngularDeflection, Standard_True);
    if (!hasMesh(face, deflection))
        BRepMesh_IncrementalMesh(face, deflection, Standard_False, kAngularDeflection, Standard_False);
}

// Per-node normals from the surface at the nodes' (u, v), in world space. The surface's own
// orientation is flipped for a reversed face, so that normals point out of the material.
void surfaceNormals(const TopoDS_Face& face, const Poly_Triangulation& mesh, bool reversed, std::vector<gp_Vec>& out)
{
    const BRepAdaptor_Surface surface(face, Standard_True);
    gp_Pnt p;
    gp_Vec du, dv;
    for (int i = 1; i <= mesh.NbNodes(); ++i) {
        const gp_Pnt2d uv = mesh.UVNode(i);
        surface.D1(uv.X(), uv.Y(), p, du, dv);
        gp_Vec n = du.Crossed(dv);
        const double length = n.Magnitude();
        if (length > kMinNormalLength)
            n = reversed ? -n / length : n / length;
        else
            n = kDegenerateNormal;
        out[i - 1] = n;
    }
}

// Without (u, v) nodes: area-weighted normals of the triangles around each node, turned into world
// space. The mesh's triangles follow the surface's orientation, as its parametrisation does.
void meshNormals(const Poly_Triangulation& mesh, const gp_Trsf& toWorld, bool reversed, std::vector<gp_Vec>& out)
{
    std::fill(out.begin(), out.end(), gp_Vec(0.0, 0.0, 0.0));
    for (int t = 1; t <= mesh.NbTriangles(); ++t) {
        int a, b, c;
        mesh.Triangle(t).Get(a, b, c);
        const gp_Pnt pa = mesh.Node(a), pb = mesh.Node(b), pc = mesh.Node(c);
        const gp_Vec n = gp_Vec(pa, pb).Crossed(gp_Vec(pa, pc));
        out[a - 1] += n;
        out[b - 1] += n;
        out[c - 1] += n;
    }
    for (gp_Vec& n : out) {
        n.Transform(toWorld);
        const double length = n.Magnitude();
        if (length > kMinNormalLength)
            n = reversed ? -n / length : n / length;
        else
            n = kDegenerateNormal;
    }
}

void put(std::vector<float>& array, size_t at, const gp_XYZ& v)
{
    array[at] = static_cast<float>(v.X());
    array[at + 1] = static_cast<float>(v.Y());
    array[at + 2] = static_cast<float>(v.Z());
}

}  // namespace

VTopoFaceExplor::VTopoFaceExplor(VTopoFace& face) : m_Face(face) {}

double VTopoFaceExplor::GetTolerance() { return m_Tolerance; }

void VTopoFaceExplor::SetTolerance(double tolerance) { m_Tolerance = tolerance; }

bool VTopoFaceExplor::Explor(std::vector<float>* points, std::vector<unsigned int>* indices,
                             std::vector<float>* normals)
{
    if (!points || !normals || m_Face.IsNull() || m_Face.GetShape().ShapeType() != TopAbs_FACE)
        return false;
    // The mesher would refine without end at a deflection of zero.
    if (!(m_Tolerance > 0.0))
        return false;
    // Filled aside and swapped in at the end, so that a failure leaves the caller's arrays alone.
    std::vector<float> newPoints, newNormals;
    std::vector<unsigned int> newIndices;
    bool meshed = false;
    const bool ran = CallKernel([&] {
        const TopoDS_Face& face = TopoDS::Face(m_Face.GetShape());
        ensureMesh(m_Face, face, m_Tolerance);
        TopLoc_Location location;
        const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(face, location);
        if (mesh.IsNull() || mesh->NbTriangles() == 0)
            return;

        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        const gp_Trsf toWorld = location.Transformation();
        const bool moved = !location.IsIdentity();
        const int nodeCount = mesh->NbNodes(), triangleCount = mesh->NbTriangles();

        std::vector<gp_Vec> nodeNormals(nodeCount);
        if (mesh->HasUVNodes())
            surfaceNormals(face, *mesh, reversed, nodeNormals);
        else
            meshNormals(*mesh, toWorld, reversed, nodeNormals);
        std::vector<gp_XYZ> nodePoints(nodeCount);
        for (int i = 1; i <= nodeCount; ++i)
            nodePoints[i - 1] = moved ? mesh->Node(i).Transformed(toWorld).XYZ() : mesh->Node(i).XYZ();

        auto corners = [&](int t, int& a, int& b, int& c) {
            mesh->Triangle(t).Get(a, b, c);
            if (reversed)
                std::swap(b, c);
        };
        if (indices) {
            newPoints.resize(3 * static_cast<size_t>(nodeCount));
            newNormals.resize(3 * static_cast<size_t>(nodeCount));
            for (int i = 0; i < nodeCount; ++i) {
                put(newPoints, 3 * static_cast<size_t>(i), nodePoints[i]);
                put(newNormals, 3 * static_cast<size_t>(i), nodeNormals[i].XYZ());
            }
            newIndices.resize(3 * static_cast<size_t>(triangleCount));
            for (int t = 1; t <= triangleCount; ++t) {
                int a, b, c;
                corners(t, a, b, c);
                const size_t at = 3 * static_cast<size_t>(t - 1);
                newIndices[at] = a - 1;
                newIndices[at + 1] = b - 1;
                newIndices[at + 2] = c - 1;
            }
        } else {
            newPoints.resize(9 * static_cast<size_t>(triangleCount));
            newNormals.resize(9 * static_cast<size_t>(triangleCount));
            for (int t = 1; t <= triangleCount; ++t) {
                int corner[3];
                corners(t, corner[0], corner[1], corner[2]);
                for (int k = 0; k < 3; ++k) {
                    const size_t at = 9 * static_cast<size_t>(t - 1) + 3 * k;
                    put(newPoints, at, nodePoints[corner[k] - 1]);
                    put(newNormals, at, nodeNormals[corner[k] - 1].XYZ());
                }
            }
        }
        meshed = true;
    });
    if (!ran || !meshed)
        return false;
    points->swap(newPoints);
    normals->swap(newNormals);
    if (indices)
        indices->swap(newIndices);
    return true;
}

}  // namespace Ostrel
