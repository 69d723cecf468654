// Face and edge explorers: outward normals and winding, index ranges, unindexed output, world
// coordinates, degenerate points and failures that leave the arrays alone.
#include "core/math/Vector3.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoEdgeExplor.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Ostrel;
using VMath::Vector3;
using Node = std::unique_ptr<VTopoShape>;

namespace {

// The index counts points, not floats: i = 2 reads elements 6, 7 and 8. There is no bounds check,
// so callers must know that i is in range.
Vector3 at(const std::vector<float>& a, size_t i) { return Vector3(a[3 * i], a[3 * i + 1], a[3 * i + 2]); }

// The face nodes of a shape, each carrying the orientation and location it has inside the shape.
std::vector<std::unique_ptr<VTopoFace>> facesOf(const VTopoShape& shape)
{
    std::vector<std::unique_ptr<VTopoFace>> faces;
    for (TopExp_Explorer e(shape.GetShape(), TopAbs_FACE); e.More(); e.Next()) {
        faces.emplace_back(new VTopoFace);
        faces.back()->SetShape(e.Current());
    }
    return faces;
}

// The normal given at degenerate points of a surface (poles, apexes).
const Vector3 kFallbackNormal(0.5, 0, 0);

// Checks that every triangle winds counter-clockwise about its vertices' normals and that those
// point away from the given inside point.
void expectOutward(const std::vector<float>& points, const std::vector<unsigned int>& indices,
                   const std::vector<float>& normals, const Vector3& inside)
{
    const size_t nodes = points.size() / 3;
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next face.
    ASSERT_EQ(normals.size(), points.size());
    for (size_t i = 0; i < nodes; ++i) {
        // The fallback normal is only 0.5 long and would fail the unit length check. Exact
        // comparison works because 0.5 and 0 have exact float values.
        if (at(normals, i) == kFallbackNormal)
            continue;
        EXPECT_NEAR(at(normals, i).length(), 1.0, 1e-6);
        // This holds for convex shapes seen from within. For a point on the side x = 4 and the
        // inside point (2, 3, 4), the normal (1, 0, 0) gives 2, and an inward one would give -2.
        EXPECT_GT(at(normals, i).dotProduct(at(points, i) - inside), 0.0);
    }
    // Writing the bound as t + 2 < size avoids the unsigned wraparound that size - 2 would cause
    // on an empty list.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // Indices are checked before they are used, since at() would read past the end of the
        // array on a bad one.
        for (int k = 0; k < 3; ++k)
            ASSERT_LT(indices[t + k], nodes);
        const Vector3 a = at(points, indices[t]), b = at(points, indices[t + 1]), c = at(points, indices[t + 2]);
        // The cross product points to the side from which a, b, c run counter-clockwise: (0, 0,
        // 0), (1, 0, 0), (0, 1, 0) gives (0, 0, 1). Its length is twice the triangle's area, so a
        // tiny value has no dependable direction.
        const Vector3 facing = (b - a).crossProduct(c - a);
        if (facing.length() < 1e-9)
            continue;  // a sliver at a pole
        // All three corners are compared, because on a curved face each has a normal of its own.
        for (int k = 0; k < 3; ++k) {
            if (at(normals, indices[t + k]) != kFallbackNormal) {
                EXPECT_GT(facing.dotProduct(at(normals, indices[t + k])), 0.0);
            }
        }
    }
}

}  // namespace

TEST(FaceExplor, BoxFacesGiveUnitOutwardNormalsAndMatchingWinding)
{
    Node box(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(4, 6, 8)));
    auto faces = facesOf(*box);
    ASSERT_EQ(faces.size(), 6u);
    int reversed = 0;
    for (auto& face : faces) {
        // On a reversed face the outward side is opposite to the surface's own normal, so both the
        // normals and the triangle order have to be flipped. The count shows that such faces took
        // part.
        reversed += face->GetShape().Orientation() == TopAbs_REVERSED;
        std::vector<float> points, normals;
        std::vector<unsigned int> indices;
        ASSERT_TRUE(VTopoFaceExplor(*face).Explor(&points, &indices, &normals));
        ASSERT_FALSE(indices.empty());
        EXPECT_EQ(indices.size() % 3, 0u);
        expectOutward(points, indices, normals, Vector3(2, 3, 4));
    }
    // The box has faces of both orientations, so both paths are covered.
    EXPECT_GT(reversed, 0);
    EXPECT_LT(reversed, 6);
}

// A checked feature result is remembered by the result check; its faces must still mesh and, under the
// leak checker, their meshes must be released with it at exit.
TEST(FaceExplor, FilletedBoxFacesMeshOutward)
{
    Node box(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(100, 60, 40)));
    Node fillet(VBrepTools::Fillet(box.get(), 5));
    ASSERT_TRUE(fillet);
    auto faces = facesOf(*fillet);
    // A box with every edge rounded has 6 flat faces, 12 edge strips and 8 corner patches, 26 in
    // all.
    ASSERT_EQ(faces.size(), 26u);
    for (auto& face : faces) {
        std::vector<float> points, normals;
        std::vector<unsigned int> indices;
        ASSERT_TRUE(VTopoFaceExplor(*face).Explor(&points, &indices, &normals));
        ASSERT_FALSE(indices.empty());
        // The rounded box is still convex, so its centre serves as the inside point for the strips
        // and corner patches too.
        expectOutward(points, indices, normals, Vector3(50, 30, 20));
    }
}

TEST(FaceExplor, UnindexedOutputHasNineFloatsPerTriangleAndTheSamePoints)
{
    Node sphere(VBrepTools::MakeSphere(Vector3(1, 2, 3), 5));
    auto faces = facesOf(*sphere);
    ASSERT_EQ(faces.size(), 1u);
    std::vector<float> points, normals, flatPoints, flatNormals;
    std::vector<unsigned int> indices;
    ASSERT_TRUE(VTopoFaceExplor(*faces[0]).Explor(&points, &indices, &normals));
    flatPoints.assign(7, 1.0f);  // replaced, not appended to
    // A null index pointer selects the unindexed form, in which each triangle brings its own three
    // points and normals.
    ASSERT_TRUE(VTopoFaceExplor(*faces[0]).Explor(&flatPoints, nullptr, &flatNormals));
    const size_t triangles = indices.size() / 3;
    ASSERT_EQ(flatPoints.size(), 9 * triangles);
    ASSERT_EQ(flatNormals.size(), 9 * triangles);
    // Flat point k must be the vertex that index k names. With indices 0, 1, 2, 2, 1, 3, flat
    // point 5 equals points[3]. The distance must be exactly zero, as both forms should yield the
    // same floats.
    for (size_t k = 0; k < 3 * triangles; ++k) {
        EXPECT_EQ(at(flatPoints, k).distance(at(points, indices[k])), 0.0);
        EXPECT_EQ(at(flatNormals, k).distance(at(normals, indices[k])), 0.0);
    }
    expectOutward(points, indices, normals, Vector3(1, 2, 3));
}

TEST(FaceExplor, TranslatedFaceIsInWorldCoordinates)
{
    Node box(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 1, 1)));
    Node moved(VBrepTools::Translate(box.get(), Vector3(100, 200, 300)));
    for (auto& face : facesOf(*moved)) {
        std::vector<float> points, normals;
        std::vector<unsigned int> indices;
        ASSERT_TRUE(VTopoFaceExplor(*face).Explor(&points, &indices, &normals));
        for (size_t i = 0; i < points.size() / 3; ++i) {
            const Vector3 p = at(points, i);
            // Near 300 neighbouring floats lie about 3e-5 apart, so the margin of 1e-4 absorbs
            // rounding. A lost translation would leave the points between 0 and 1 and fail at
            // once.
            EXPECT_TRUE(p.x >= 100 - 1e-4 && p.x <= 101 + 1e-4 && p.y >= 200 - 1e-4 && p.y <= 201 + 1e-4 &&
                        p.z >= 300 - 1e-4 && p.z <= 301 + 1e-4);
        }
        expectOutward(points, indices, normals, Vector3(100.5, 200.5, 300.5));
    }
}

TEST(FaceExplor, ConeApexGetsTheFallbackNormal)
{
    Node cone(VBrepTools3d::MakeCone(Vector3::ZERO, Vector3::UNIT_Z, 2, 3, 0, 360));
    ASSERT_TRUE(cone);
    int apexNodes = 0;
    for (auto& face : facesOf(*cone)) {
        std::vector<float> points, normals;
        std::vector<unsigned int> indices;
        ASSERT_TRUE(VTopoFaceExplor(*face).Explor(&points, &indices, &normals));
        for (size_t i = 0; i < points.size() / 3; ++i) {
            // The tip of this cone lies at (0, 0, 3), where the side has no single normal.
            if (at(points, i).distance(Vector3(0, 0, 3)) < 1e-6) {
                ++apexNodes;
                EXPECT_EQ(at(normals, i), kFallbackNormal);
            }
        }
    }
    // Without this count the test would also pass if no mesh node landed on the apex.
    EXPECT_GT(apexNodes, 0);
}

TEST(FaceExplor, MeshWithoutUVNodesStillGivesOutwardNormals)
{
    Vector3 corners[] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    Node wire(VBrepTools::MakePolygon(corners, 3));
    Node face(VBrepTools::MakeFace(wire.get()));
    ASSERT_TRUE(face);
    // Kernel arrays here start at 1, and the triangle's 1, 2, 3 refer to these node numbers.
    TColgp_Array1OfPnt nodes(1, 3);
    nodes(1) = gp_Pnt(0, 0, 0);
    nodes(2) = gp_Pnt(1, 0, 0);
    nodes(3) = gp_Pnt(0, 1, 0);
    Poly_Array1OfTriangle triangles(1, 1);
    triangles(1) = Poly_Triangle(1, 2, 3);
    Handle(Poly_Triangulation) mesh = new Poly_Triangulation(nodes, triangles);
    ASSERT_FALSE(mesh->HasUVNodes());
    // The mesh is stored in the underlying face that copies of the shape share, so it is found
    // again through the node.
    BRep_Builder().UpdateFace(TopoDS::Face(face->GetShape()), mesh);

    std::vector<float> points, normals;
    std::vector<unsigned int> indices;
    ASSERT_TRUE(VTopoFaceExplor(static_cast<VTopoFace&>(*face)).Explor(&points, &indices, &normals));
    ASSERT_EQ(points.size(), 9u);
    // The triangle lies in the plane z = 0, so its normal is plus or minus z, and the orientation
    // of the face decides which.
    const double sign = face->GetShape().Orientation() == TopAbs_REVERSED ? -1.0 : 1.0;
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(at(normals, i).z, sign, 1e-9);
}

TEST(FaceExplor, FailuresLeaveTheArraysAlone)
{
    // Each array starts with recognisable values, so that clearing, resizing or partly writing one
    // before a failure would show in the final comparisons.
    std::vector<float> points{1, 2, 3}, normals{4, 5, 6};
    std::vector<unsigned int> indices{7};
    VTopoFace empty;
    EXPECT_FALSE(VTopoFaceExplor(empty).Explor(&points, &indices, &normals));
    Node line(VBrepTools::MakeLine(Vector3::ZERO, Vector3::UNIT_X));
    // A face node accepts an edge as its shape, so the mismatch has to be caught by the explorer,
    // as a plain false and not an exception.
    VTopoFace wrongKind;
    wrongKind.SetShape(line->GetShape());
    // Starting from true means that only a returned false can satisfy the check below.
    bool result = true;
    EXPECT_NO_THROW(result = VTopoFaceExplor(wrongKind).Explor(&points, &indices, &normals));
    EXPECT_FALSE(result);
    EXPECT_EQ(points, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(normals, (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(indices, (std::vector<unsigned int>{7}));
}

TEST(FaceExplor, ToleranceSetsTheDeflectionOfLaterMeshes)
{
    // Each call makes a new sphere, because the kernel keeps a mesh on its face and an earlier one
    // could otherwise stand in for the new tolerance.
    auto triangles = [](double tolerance) {
        VTopoFaceExplor::SetTolerance(tolerance);
        Node sphere(VBrepTools::MakeSphere(Vector3::ZERO, 10));
        auto faces = facesOf(*sphere);
        std::vector<float> points, normals;
        std::vector<unsigned int> indices;
        EXPECT_TRUE(VTopoFaceExplor(*faces[0]).Explor(&points, &indices, &normals));
        return indices.size() / 3;
    };
    // The tolerance is static and shared by all face explorers, so this line also relies on
    // earlier tests having left it at 0.1.
    EXPECT_DOUBLE_EQ(VTopoFaceExplor::GetTolerance(), 0.1);
    const size_t fine = triangles(0.1);
    const size_t coarse = triangles(0.5);
    EXPECT_DOUBLE_EQ(VTopoFaceExplor::GetTolerance(), 0.5);
    // With a tolerance of zero even a plain box face must be refused.
    VTopoFaceExplor::SetTolerance(0.0);
    Node box(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 1, 1)));
    std::vector<float> points, normals;
    EXPECT_FALSE(VTopoFaceExplor(*facesOf(*box)[0]).Explor(&points, nullptr, &normals));
    // The setting outlives the test, so it is put back here. Only EXPECT checks come before this
    // line, so a failed one does not skip the reset.
    VTopoFaceExplor::SetTolerance(0.1);
    EXPECT_LT(coarse, fine);
}

TEST(EdgeExplor, StraightEdgeRunsFromEndToEnd)
{
    Node line(VBrepTools::MakeLine(Vector3(1, 2, 3), Vector3(4, 6, 3)));
    // The array starts longer than a straight edge needs, and 100 is not a multiple of 3, so
    // leftover or appended values would be noticed.
    std::vector<float> points(100, 9.0f);
    ASSERT_TRUE(VTopoEdgeExplor(static_cast<VTopoEdge&>(*line)).Explor(&points));
    // Six floats are two points, the least that can hold both ends.
    ASSERT_GE(points.size(), 6u);
    ASSERT_EQ(points.size() % 3, 0u);
    EXPECT_NEAR(at(points, 0).distance(Vector3(1, 2, 3)), 0.0, 1e-6);
    EXPECT_NEAR(at(points, points.size() / 3 - 1).distance(Vector3(4, 6, 3)), 0.0, 1e-6);
}

TEST(EdgeExplor, CircleIsSampledInWorldCoordinatesWithinTheDeflection)
{
    Node circle(VBrepTools::MakeCircle(Vector3::ZERO, 2, Vector3::UNIT_Z));
    Node moved(VBrepTools::Translate(circle.get(), Vector3(10, 0, 0)));
    // The explorer finds the edge whether the node holds the edge itself or a wire around it.
    TopExp_Explorer e(moved->GetShape(), TopAbs_EDGE);
    VTopoEdge edge;
    edge.SetShape(e.Current());
    std::vector<float> points;
    ASSERT_TRUE(VTopoEdgeExplor(edge).Explor(&points));
    ASSERT_GT(points.size(), 30u);
    // Samples lie on the curve, so each is one radius from the moved centre. Had the location been
    // ignored, the distances would range from 8 to 12.
    for (size_t i = 0; i < points.size() / 3; ++i)
        EXPECT_NEAR(at(points, i).distance(Vector3(10, 0, 0)), 2.0, 1e-5);
}

TEST(EdgeExplor, EdgesWithoutCurveOrOfAnotherKindFail)
{
    Node cone(VBrepTools3d::MakeCone(Vector3::ZERO, Vector3::UNIT_Z, 2, 3, 0, 360));
    std::vector<float> points{1, 2, 3};
    int degenerate = 0;
    for (TopExp_Explorer e(cone->GetShape(), TopAbs_EDGE); e.More(); e.Next()) {
        // The cone's apex is a degenerated edge: it has no curve in space, so there is nothing to
        // sample. The other edges are passed over here.
        if (!BRep_Tool::Degenerated(TopoDS::Edge(e.Current())))
            continue;
        ++degenerate;
        VTopoEdge edge;
        edge.SetShape(e.Current());
        EXPECT_FALSE(VTopoEdgeExplor(edge).Explor(&points));
    }
    // This proves that the loop met at least one such edge and did not pass for want of any.
    EXPECT_GT(degenerate, 0);
    VTopoEdge wrongKind;
    wrongKind.SetShape(cone->GetShape());
    EXPECT_FALSE(VTopoEdgeExplor(wrongKind).Explor(&points));
    EXPECT_EQ(points, (std::vector<float>{1, 2, 3}));
}
