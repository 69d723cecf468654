// Writes the stock shapes "cone32.bin" and "cylinder32.bin" into the folder given: radius 1, length 1,
// standing on z = 0 along +Z, 32 sides, with caps and per-vertex normals. Each file is a list of face
// records: int32 V, V float32 vertex coordinates, int32 I, I uint32 indices, int32 N, N float32 normal
// coordinates, and the face's box as six float64 (minimum x, y, z, maximum x, y, z), little-endian.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

const int Sides = 32;
const double Pi = 3.14159265358979323846;

struct Face {
    std::vector<float> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> normals;

    std::uint32_t Add(double x, double y, double z, double nx, double ny, double nz)
    {
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        for (double v : {x, y, z})
            vertices.push_back(static_cast<float>(v));
        for (double n : {nx / length, ny / length, nz / length})
            normals.push_back(static_cast<float>(n));
        return static_cast<std::uint32_t>(vertices.size() / 3 - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        indices.insert(indices.end(), {a, b, c});
    }
};

// Exact at the quarter turns, so the boxes are exactly (-1, -1, 0) to (1, 1, 1).
double Cos(int step)
{
    const int s = ((step % Sides) + Sides) % Sides;
    if (s == 0)
        return 1.0;
    if (s == Sides / 4 || s == 3 * Sides / 4)
        return 0.0;
    if (s == Sides / 2)
        return -1.0;
    return std::cos(2.0 * Pi * s / Sides);
}

double Sin(int step)
{
    return Cos(step - Sides / 4);
}

// A flat disc at height z facing down (-1) or up (+1).
Face Cap(double z, double facing)
{
    Face face;
    const std::uint32_t centre = face.Add(0.0, 0.0, z, 0.0, 0.0, facing);
    std::vector<std::uint32_t> ring;
    for (int i = 0; i < Sides; ++i)
        ring.push_back(face.Add(Cos(i), Sin(i), z, 0.0, 0.0, facing));
    for (int i = 0; i < Sides; ++i) {
        const std::uint32_t a = ring[i], b = ring[(i + 1) % Sides];
        if (facing > 0)
            face.Triangle(centre, a, b);
        else
            face.Triangle(centre, b, a);
    }
    return face;
}

// Vertices are shared around the side, so the mesh's only boundary (the outline a face is drawn
// with) is its base circle.
Face ConeSide()
{
    Face face;
    std::vector<std::uint32_t> ring;
    for (int i = 0; i < Sides; ++i)
        ring.push_back(face.Add(Cos(i), Sin(i), 0.0, Cos(i), Sin(i), 1.0));
    const std::uint32_t apex = face.Add(0.0, 0.0, 1.0, 0.0, 0.0, 1.0);
    for (int i = 0; i < Sides; ++i)
        face.Triangle(ring[i], ring[(i + 1) % Sides], apex);
    return face;
}

Face CylinderSide()
{
    Face face;
    std::vector<std::uint32_t> bottom, top;
    for (int i = 0; i < Sides; ++i) {
        bottom.push_back(face.Add(Cos(i), Sin(i), 0.0, Cos(i), Sin(i), 0.0));
        top.push_back(face.Add(Cos(i), Sin(i), 1.0, Cos(i), Sin(i), 0.0));
    }
    for (int i = 0; i < Sides; ++i) {
        const int j = (i + 1) % Sides;
        face.Triangle(bottom[i], bottom[j], top[j]);
        face.Triangle(bottom[i], top[j], top[i]);
    }
    return face;
}

template <class T>
void Put(std::ofstream& out, const T& value)
{
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void PutArray(std::ofstream& out, const std::vector<T>& values)
{
    Put(out, static_cast<std::int32_t>(values.size()));
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(T)));
}

bool Write(const std::string& path, const std::vector<Face>& faces)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Face& face : faces) {
        double box[6] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
        for (std::size_t i = 0; i < face.vertices.size(); ++i) {
            box[i % 3] = std::min(box[i % 3], double(face.vertices[i]));
            box[3 + i % 3] = std::max(box[3 + i % 3], double(face.vertices[i]));
        }
        PutArray(out, face.vertices);
        PutArray(out, face.indices);
        PutArray(out, face.normals);
        for (double b : box)
            Put(out, b);
    }
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool ok = Write(folder + "cone32.bin", {ConeSide(), Cap(0.0, -1.0)}) &&
                    Write(folder + "cylinder32.bin", {CylinderSide(), Cap(0.0, -1.0), Cap(1.0, 1.0)});
    if (!ok)
        std::fprintf(stderr, "%s: cannot write the stock shapes into %s\n", argv[0], argv[1]);
    return ok ? 0 : 1;
}
