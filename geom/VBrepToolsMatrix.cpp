// Transforms by a 4x4 matrix.
#include "geom/VBrepTools.h"

#include "core/math/Matrix4.h"
#include "geom/platform/VKernelArgs.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace Ostrel {

namespace {

// The kernel takes only rotations with a uniform, non-zero scale (a mirror is a negative scale) and
// would treat a shear or a per-axis scale as one of them. The columns of such a matrix are pairwise
// orthogonal and all of the same length.
bool isConformal(const VMath::Matrix4& m)
{
    double column[3][3];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            column[c][r] = m[r][c];
    auto dot = [&](int a, int b) {
        return column[a][0] * column[b][0] + column[a][1] * column[b][1] + column[a][2] * column[b][2];
    };
    const double scale2 = dot(0, 0);
    if (!std::isfinite(scale2) || scale2 < 1e-24)
        return false;
    const double tolerance = 1e-9 * scale2;
    for (int r = 0; r < 3; ++r)
        if (!std::isfinite(m[r][3]))
            return false;
    return std::abs(dot(1, 1) - scale2) <= tolerance && std::abs(dot(2, 2) - scale2) <= tolerance &&
           std::abs(dot(0, 1)) <= tolerance && std::abs(dot(0, 2)) <= tolerance &&
           std::abs(dot(1, 2)) <= tolerance;
}

}  // namespace

VTopoShape* VBrepTools::Transform(VTopoShape* shape, const VMath::Matrix4& m)
{
    const TopoDS_Shape* base = InputShape(shape);
    if (!base || !isConformal(m))
        return nullptr;
    return MakeNode([&] {
        gp_Trsf trsf;
        trsf.SetValues(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3], m[2][0], m[2][1],
                       m[2][2], m[2][3]);
        BRepBuilderAPI_Transform maker(*base, trsf, Standard_False);
        return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
    });
}

}  // namespace Ostrel
