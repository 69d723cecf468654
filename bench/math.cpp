// The math library's hot operations against Eigen 3 doing the same work in the same run: 4x4
// product and inverse, transforming a million points (with the division by w), rotating vectors
// by a quaternion, and a ray against a million boxes.
#include "core/math/AxisAlignedBox.h"
#include "core/math/Math.h"
#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/math/Ray.h"

#include <Eigen/Dense>
#include <Eigen/Geometry>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace VMath;

namespace {

// Each operation is timed once through VMath and once through Eigen, except the ray test, which
// has two VMath variants. Inputs come from one shared random generator that is reseeded with the
// same number for both sides of a comparison, so the libraries work on equal values. They are
// built ahead of the timed loops; matrices and boxes are kept in function-local statics, while
// points are drawn anew in each benchmark call. Results go to DoNotOptimize so that the work is
// not dropped, and the ray tests also report hit counts that can be compared.
constexpr size_t kMatrices = 256;      // cycled so the compiler cannot fold a constant product
constexpr size_t kPoints = 1000000;
constexpr size_t kRotated = 4096;
constexpr size_t kBoxes = 1000000;

std::mt19937& generator()
{
    static std::mt19937 gen(12345);
    return gen;
}

double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(generator()); }

// Well-conditioned general 4x4 matrices, the same values for both libraries.
std::vector<std::array<double, 16>> matrixValues()
{
    std::vector<std::array<double, 16>> values(kMatrices);
    // Indices 0, 5, 10 and 15 are the diagonal. Adding 4 puts those entries between 3 and 5, while
    // the other three in a row sum to at most 3 in magnitude, so the diagonal dominates and the
    // matrix can be inverted.
    for (auto& m : values)
        for (size_t i = 0; i < 16; ++i)
            m[i] = uniform(-1.0, 1.0) + ((i % 5 == 0) ? 4.0 : 0.0);
    return values;
}

const std::vector<Matrix4>& vmathMatrices()
{
    // The lambda runs on the first call only, so the product and inverse benchmarks share these
    // matrices.
    static const std::vector<Matrix4> matrices = [] {
        generator().seed(12345);
        std::vector<Matrix4> out;
        for (const auto& v : matrixValues())
            out.emplace_back(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                             v[12], v[13], v[14], v[15]);
        return out;
    }();
    return matrices;
}

const std::vector<Eigen::Matrix4d>& eigenMatrices()
{
    static const std::vector<Eigen::Matrix4d> matrices = [] {
        generator().seed(12345);
        std::vector<Eigen::Matrix4d> out;
        // Eigen::Matrix4d stores column by column by default. Mapping the array as row-major makes
        // v[1] land in row 0, column 1 instead of row 1, column 0.
        for (const auto& v : matrixValues())
            out.push_back(Eigen::Map<const Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(v.data()));
        return out;
    }();
    return matrices;
}

std::vector<Vector3> randomPoints(size_t count)
{
    std::vector<Vector3> points(count);
    // C++ leaves the order of the three uniform calls open, so which draw becomes x is up to the
    // compiler. Both libraries take their points from this function, so they still agree.
    for (Vector3& p : points)
        p = Vector3(uniform(-10, 10), uniform(-10, 10), uniform(-10, 10));
    return points;
}

// A perspective-like transform so the division by w matters.
Matrix4 pointTransform()
{
    Matrix4 m;
    m.makeTransform(Vector3(1, 2, 3), Vector3(2, 0.5, 1.5), Quaternion(Radian(0.7), Vector3(0, 0.6, 0.8)));
    // These two entries add 0.01 * z + 1.5 to w. For z between -10 and 10 that is 1.4 to 1.6, so
    // the divisor varies from point to point. They are set after makeTransform so that it cannot
    // overwrite them.
    m[3][2] = 0.01;
    m[3][3] = 1.5;
    return m;
}

Eigen::Matrix4d toEigen(const Matrix4& m)
{
    Eigen::Matrix4d e;
    // Copying by row and column index keeps each element in its place whatever storage order the
    // two types use.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            e(i, j) = m[i][j];
    return e;
}

void BM_Matrix4Product_VMath(benchmark::State& state)
{
    const std::vector<Matrix4>& m = vmathMatrices();
    size_t i = 0;
    for (auto _ : state) {
        Matrix4 r = m[i % kMatrices] * m[(i + 1) % kMatrices];
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_Matrix4Product_VMath);

void BM_Matrix4Product_Eigen(benchmark::State& state)
{
    const std::vector<Eigen::Matrix4d>& m = eigenMatrices();
    size_t i = 0;
    for (auto _ : state) {
        // Naming the result type makes Eigen evaluate here; with auto, r would be an unevaluated
        // product expression and the multiplication would not be timed.
        Eigen::Matrix4d r = m[i % kMatrices] * m[(i + 1) % kMatrices];
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_Matrix4Product_Eigen);

void BM_Matrix4Inverse_VMath(benchmark::State& state)
{
    const std::vector<Matrix4>& m = vmathMatrices();
    size_t i = 0;
    for (auto _ : state) {
        Matrix4 r = m[i % kMatrices].inverse();
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_Matrix4Inverse_VMath);

void BM_Matrix4Inverse_Eigen(benchmark::State& state)
{
    const std::vector<Eigen::Matrix4d>& m = eigenMatrices();
    size_t i = 0;
    for (auto _ : state) {
        Eigen::Matrix4d r = m[i % kMatrices].inverse();
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(BM_Matrix4Inverse_Eigen);

void BM_TransformPoints_VMath(benchmark::State& state)
{
    generator().seed(7);
    const std::vector<Vector3> in = randomPoints(kPoints);
    std::vector<Vector3> out(kPoints);
    const Matrix4 m = pointTransform();
    for (auto _ : state) {
        for (size_t i = 0; i < kPoints; ++i)
            out[i] = m * in[i];
        benchmark::DoNotOptimize(out.data());
        // Together with passing out.data() above, this makes the compiler assume the buffer is
        // read, so the stores of each pass must really happen.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TransformPoints_VMath)->Unit(benchmark::kMillisecond);

void BM_TransformPoints_Eigen(benchmark::State& state)
{
    generator().seed(7);
    const std::vector<Vector3> source = randomPoints(kPoints);
    std::vector<Eigen::Vector3d> in(kPoints), out(kPoints);
    for (size_t i = 0; i < kPoints; ++i)
        in[i] = Eigen::Vector3d(source[i].x, source[i].y, source[i].z);
    const Eigen::Matrix4d m = toEigen(pointTransform());
    for (auto _ : state) {
        // homogeneous() appends a 1 to the point, and hnormalized() divides by the resulting w, so
        // (2, 4, 6, 2) becomes (1, 2, 3).
        for (size_t i = 0; i < kPoints; ++i)
            out[i] = (m * in[i].homogeneous()).hnormalized();
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TransformPoints_Eigen)->Unit(benchmark::kMillisecond);

void BM_QuaternionRotate_VMath(benchmark::State& state)
{
    generator().seed(9);
    const std::vector<Vector3> in = randomPoints(kRotated);
    std::vector<Vector3> out(kRotated);
    // The axis has unit length, since (1, 2, 2) has length sqrt(1 + 4 + 4) = 3.
    const Quaternion q(Radian(0.9), Vector3(1, 2, 2) / 3.0);
    for (auto _ : state) {
        for (size_t i = 0; i < kRotated; ++i)
            out[i] = q * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRotated);
}
BENCHMARK(BM_QuaternionRotate_VMath);

void BM_QuaternionRotate_Eigen(benchmark::State& state)
{
    generator().seed(9);
    const std::vector<Vector3> source = randomPoints(kRotated);
    std::vector<Eigen::Vector3d> in(kRotated), out(kRotated);
    for (size_t i = 0; i < kRotated; ++i)
        in[i] = Eigen::Vector3d(source[i].x, source[i].y, source[i].z);
    const Eigen::Quaterniond q(Eigen::AngleAxisd(0.9, Eigen::Vector3d(1, 2, 2) / 3.0));
    for (auto _ : state) {
        for (size_t i = 0; i < kRotated; ++i)
            out[i] = q * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRotated);
}
BENCHMARK(BM_QuaternionRotate_Eigen);

// Boxes scattered around a ray so that a fair share is hit.
struct BoxField {
    std::vector<Vector3> mins, maxs;
    BoxField()
    {
        generator().seed(11);
        mins.resize(kBoxes);
        maxs.resize(kBoxes);
        for (size_t i = 0; i < kBoxes; ++i) {
            // Centres within 20 and half sizes up to 4 keep the boxes between -24 and 24 on each
            // axis, so the ray origin at x = -30 lies outside all of them. Half sizes of at least
            // 0.5 keep each min below its max.
            const Vector3 centre(uniform(-20, 20), uniform(-20, 20), uniform(-20, 20));
            const Vector3 half(uniform(0.5, 4), uniform(0.5, 4), uniform(0.5, 4));
            mins[i] = centre - half;
            maxs[i] = centre + half;
        }
    }
};

const BoxField& boxField()
{
    static const BoxField field;
    return field;
}

const Ray kRay(Vector3(-30, -1, 2), Vector3(1, 0.05, -0.03));

void BM_RayBoxes_VMath(benchmark::State& state)
{
    std::vector<AxisAlignedBox> boxes;
    boxes.reserve(kBoxes);
    for (size_t i = 0; i < kBoxes; ++i)
        boxes.emplace_back(boxField().mins[i], boxField().maxs[i]);
    size_t hits = 0;
    for (auto _ : state) {
        // Reset in each pass, so the reported counter is the hits of one pass over the boxes, not
        // a total over all iterations.
        hits = 0;
        for (const AxisAlignedBox& box : boxes)
            hits += Math::intersects(kRay, box).first;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_RayBoxes_VMath)->Unit(benchmark::kMillisecond);

void BM_RayBoxesSlab_VMath(benchmark::State& state)
{
    std::vector<AxisAlignedBox> boxes;
    boxes.reserve(kBoxes);
    for (size_t i = 0; i < kBoxes; ++i)
        boxes.emplace_back(boxField().mins[i], boxField().maxs[i]);
    size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        double d1, d2;
        for (const AxisAlignedBox& box : boxes)
            hits += Math::intersects(kRay, box, &d1, &d2);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_RayBoxesSlab_VMath)->Unit(benchmark::kMillisecond);

// The usual Eigen formulation: a branch-free slab test on AlignedBox3d.
void BM_RayBoxes_Eigen(benchmark::State& state)
{
    std::vector<Eigen::AlignedBox3d> boxes;
    boxes.reserve(kBoxes);
    for (size_t i = 0; i < kBoxes; ++i) {
        const Vector3& lo = boxField().mins[i];
        const Vector3& hi = boxField().maxs[i];
        boxes.emplace_back(Eigen::Vector3d(lo.x, lo.y, lo.z), Eigen::Vector3d(hi.x, hi.y, hi.z));
    }
    const Eigen::Array3d origin(kRay.getOrigin().x, kRay.getOrigin().y, kRay.getOrigin().z);
    // On an Array, inverse() takes the reciprocal of each coefficient. This needs a direction
    // without zero components, which kRay has.
    const Eigen::Array3d invDir =
        Eigen::Array3d(kRay.getDirection().x, kRay.getDirection().y, kRay.getDirection().z).inverse();
    size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const Eigen::AlignedBox3d& box : boxes) {
            // t0 and t1 are the ray parameters at the two planes of each axis. For a box from -2
            // to 2 on all axes, x gives 28 and 32, y gives -20 and 60, and z gives about 133 and
            // 0, swapped because the direction is negative there. The latest entry is 28 and the
            // earliest exit 32, so the box is hit.
            const Eigen::Array3d t0 = (box.min().array() - origin) * invDir;
            const Eigen::Array3d t1 = (box.max().array() - origin) * invDir;
            // Clamping the entry to 0 rejects boxes wholly behind the origin, whose exit is
            // negative.
            const double tNear = std::max(t0.min(t1).maxCoeff(), 0.0);
            const double tFar = t0.max(t1).minCoeff();
            hits += tNear <= tFar;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_RayBoxes_Eigen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
