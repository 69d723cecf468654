// The per-face volume the result check adds up: the closed form on planes, cylinders and spheres must give
// what the kernel's integral gives, face by face and in both orientations, and the exact volume of
// solids whose volume is known.
#include "geom/platform/VShapeCheck.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Ostrel;

namespace {

double KernelFaceVolume(const TopoDS_Face& face)
{
    BRepGProp_Face surface(face);
    BRepGProp_Domain domain(face);
    return BRepGProp_Vinert(surface, domain, gp::Origin()).Mass();
}

double SumOfFaces(const TopoDS_Shape& shape)
{
    double sum = 0.0;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        sum += FaceVolume(TopoDS::Face(faces.Current()));
    return sum;
}

TopoDS_Shape FilletAll(const TopoDS_Shape& shape, double radius)
{
    BRepFilletAPI_MakeFillet maker(shape);
    for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next())
        maker.Add(radius, TopoDS::Edge(edges.Current()));
    maker.Build();
    return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
}

// A block holed through and across by cylinders and notched by a sphere: cylinder and sphere faces
// with seams, several wires, and spline pcurves from the intersections.
TopoDS_Shape HoledBlock()
{
    TopoDS_Shape shape = BRepPrimAPI_MakeBox(20, 20, 20).Shape();
    const TopoDS_Shape tools[] = {
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 10, -1), gp::DZ()), 4, 30).Shape(),
        BRepPrimAPI_MakeSphere(gp_Pnt(20, 20, 20), 6).Shape(),
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-1, 3, 10), gp::DX()), 5, 30).Shape(),
    };
    for (const TopoDS_Shape& tool : tools)
        shape = BRepAlgoAPI_Cut(shape, tool).Shape();
    return shape;
}

TopoDS_Shape Transformed(const TopoDS_Shape& shape, const gp_Trsf& trsf, bool copy)
{
    return copy ? BRepBuilderAPI_Transform(shape, trsf, true).Shape() : shape.Moved(TopLoc_Location(trsf));
}

}  // namespace

TEST(FaceVolume, AddsUpToTheExactVolume)
{
    const double pi = M_PI;
    // A 100 x 60 x 40 box rounded r = 5 is its 90 x 50 x 30 core swept by a ball (Steiner's formula).
    const double core = 90.0 * 50 * 30, area = 2.0 * (90 * 50 + 50 * 30 + 90 * 30), edges = 90.0 + 50 + 30;
    const double rounded = core + area * 5 + pi * 25 * edges + 4.0 / 3 * pi * 125;
    struct Case {
        std::string name;
        TopoDS_Shape shape;
        double volume;
    };
    const std::vector<Case> cases = {
        {"rounded box", FilletAll(BRepPrimAPI_MakeBox(100, 60, 40).Shape(), 5), rounded},
        {"tilted cylinder", BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(3, -4, 7), gp_Dir(1, 2, 3)), 4, 9).Shape(),
         pi * 16 * 9},
        {"sphere off the origin", BRepPrimAPI_MakeSphere(gp_Pnt(10, 20, -5), 7).Shape(), 4.0 / 3 * pi * 343},
        {"sphere with its axis tilted, cut to a wedge of 2 radians",
         BRepPrimAPI_MakeSphere(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1)), 5, 2.0).Shape(), 4.0 / 3 * 125 * 2.0 / 2},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.shape.IsNull()) << c.name;
        EXPECT_NEAR(SumOfFaces(c.shape), c.volume, 1e-9 * c.volume) << c.name;
        EXPECT_NEAR(SumOfFaces(c.shape.Reversed()), -c.volume, 1e-9 * c.volume) << c.name << " inside out";
    }
}

TEST(FaceVolume, EveryFaceAsTheKernelIntegratesIt)
{
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(1, 1, 1), gp_Dir(1, -1, 2)), 0.7);
    turn.SetTranslationPart(gp_Vec(5, 6, 7));
    gp_Trsf mirror;
    mirror.SetMirror(gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)));
    const TopoDS_Shape block = HoledBlock();
    const TopoDS_Shape rounded = FilletAll(block, 0.7);
    ASSERT_FALSE(rounded.IsNull());
    const std::vector<std::pair<std::string, TopoDS_Shape>> cases = {
        {"holed block", block},
        {"holed block, rounded", rounded},
        {"box fused with a sphere", BRepAlgoAPI_Fuse(BRepPrimAPI_MakeBox(20, 20, 20).Shape(),
                                                     BRepPrimAPI_MakeSphere(gp_Pnt(0, 10, 10), 8).Shape())
                                        .Shape()},
        {"holed block, placed by a location", Transformed(block, turn, false)},
        // Mirrored surfaces have left-handed frames.
        {"holed block, mirrored", Transformed(block, mirror, true)},
    };
    for (const auto& [name, shape] : cases) {
        int faces = 0;
        for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next(), ++faces)
            for (const TopoDS_Shape& face : {explorer.Current(), explorer.Current().Reversed()}) {
                const double kernel = KernelFaceVolume(TopoDS::Face(face));
                // The kernel's own quadrature is good to about 1e-5 on the intersection faces.
                EXPECT_NEAR(FaceVolume(TopoDS::Face(face)), kernel, 1e-4 * std::max(1.0, std::abs(kernel)))
                    << name << ", face " << faces << (face.Orientation() == TopAbs_REVERSED ? " reversed" : "");
            }
        EXPECT_GT(faces, 6) << name;
    }
}
