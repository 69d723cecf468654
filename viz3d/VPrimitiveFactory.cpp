/*
 * Loads stock shapes from binary face lists on first request and keeps them by key. A record holds
 * a float count with the vertex coordinates, an index count with the triangle indices, a float
 * count with the normals, and six doubles for the box. RecordReader bounds every read by the bytes
 * left, ReadFace checks that a record is consistent, and ReadPrsShape gathers faces until ReadFace
 * returns null.
 */
#include "viz3d/VPrimitiveFactory.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <vector>

#include "core/base/TSingletonImpl.h"
#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stock-shape files are read as little-endian");

VM_SINGLETON_INSTANTIATE(Ostrel::VPrimitiveFactory);

namespace Ostrel {

namespace {

// Reads what the file still holds, never more: every count is checked against the bytes left before
// anything is allocated for it.
class RecordReader {
public:
    // The bytes left are measured by seeking to the end and back. On a stream that cannot seek
    // m_left stays 0, so every read fails; clear() removes the error state the attempt left
    // behind.
    explicit RecordReader(std::istream& in) : m_in(in)
    {
        const std::streampos start = in.tellg();
        if (start >= 0 && in.seekg(0, std::ios::end)) {
            const std::streampos end = in.tellg();
            m_left = end >= start ? static_cast<std::uint64_t>(end - start) : 0;
            in.seekg(start);
        }
        in.clear();
    }

    bool Count(std::int32_t& value) { return Raw(&value, sizeof value); }

    template <class T>
    bool Array(std::int64_t count, std::vector<T>& out)
    {
        // Dividing the bytes left avoids the overflow that multiplying the count could cause. With
        // 40 bytes left at most 10 floats pass, and a count of 12 is refused before the resize.
        if (count < 0 || std::uint64_t(count) > m_left / sizeof(T))
            return false;
        out.resize(static_cast<std::size_t>(count));
        return count == 0 || Raw(out.data(), out.size() * sizeof(T));
    }

    bool Box(double (&values)[6]) { return Raw(values, sizeof values); }

private:
    bool Raw(void* target, std::size_t bytes)
    {
        if (bytes > m_left || !m_in.read(static_cast<char*>(target), static_cast<std::streamsize>(bytes)))
            return false;
        // Lowered only after a complete read, so it keeps matching the stream position.
        m_left -= bytes;
        return true;
    }

    std::istream& m_in;
    std::uint64_t m_left = 0;
};

// One face record, or null at the end of the list or at a record that is cut short or inconsistent.
VPrsFace* ReadFace(RecordReader& reader)
{
    std::int32_t vertexCount = 0, indexCount = 0, normalCount = 0;
    std::vector<float> vertices, normals;
    std::vector<unsigned> indices;
    double box[6];
    // The count is of floats, three to a point: 9 means three points. At the end of the file the
    // count itself cannot be read, which is the normal end of the list.
    if (!reader.Count(vertexCount) || vertexCount < 3 || vertexCount % 3 != 0 ||
        !reader.Array(vertexCount, vertices))
        return nullptr;
    // A negative multiple of three passes the remainder test and is refused by Array.
    if (!reader.Count(indexCount) || indexCount % 3 != 0 || !reader.Array(indexCount, indices))
        return nullptr;
    const unsigned points = static_cast<unsigned>(vertexCount / 3);
    // With 9 floats only the indices 0 to 2 pass, so no triangle refers past the vertex buffer.
    for (unsigned index : indices) {
        if (index >= points)
            return nullptr;
    }
    // Normals are either absent or given for every vertex.
    if (!reader.Count(normalCount) || (normalCount != 0 && normalCount != vertexCount) ||
        !reader.Array(normalCount, normals) || !reader.Box(box))
        return nullptr;
    // NaN compares false with everything, so the order test alone would let it through. Equal
    // bounds are accepted, as a flat face has them.
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(box[i]) || !std::isfinite(box[i + 3]) || box[i] > box[i + 3])
            return nullptr;
    }
    // Created only after the last check, so the early returns have nothing to free.
    auto* face = new VPrsFace;
    face->VertexBuffer() = std::move(vertices);
    face->IndexBuffer() = std::move(indices);
    face->NormalBuffer() = std::move(normals);
    face->SetBBox(VMath::AxisAlignedBox(box[0], box[1], box[2], box[3], box[4], box[5]));
    return face;
}

}  // namespace

VPrimitiveFactory::VPrimitiveFactory()
    : VPrimitiveFactory(vmstring2astring(VmFileUtil::moduleDirectory()) + "/../Data/StockShape/")
{
}

VPrimitiveFactory::VPrimitiveFactory(const std::string& folder) : m_folder(folder) {}

VPrimitiveFactory::~VPrimitiveFactory()
{
    for (auto& entry : m_shapes)
        delete entry.second;
}

VPrsShape* VPrimitiveFactory::GetCone()
{
    return GetShape(L"cone", "cone32.bin");
}

VPrsShape* VPrimitiveFactory::GetCylinder()
{
    return GetShape(L"cylinder", "cylinder32.bin");
}

VPrsShape* VPrimitiveFactory::GetShape(const std::wstring& key, const std::string& file)
{
    auto found = m_shapes.find(key);
    if (found != m_shapes.end())
        return found->second;
    VPrsShape* shape = ReadPrsShape(m_folder + file);
    // Only a null result is left out of the map. A file that opens but yields no valid face gives
    // an empty shell, which is kept like any other.
    if (shape)
        m_shapes[key] = shape;
    return shape;
}

VPrsShell* VPrimitiveFactory::ReadPrsShape(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    return ReadPrsShape(in);
}

VPrsShell* VPrimitiveFactory::ReadPrsShape(std::istream& in)
{
    auto* shell = new VPrsShell;
    VMath::AxisAlignedBox box;
    RecordReader reader(in);
    // The shell's box is merged from the boxes stored in the records, not computed from the
    // vertices.
    while (VPrsFace* face = ReadFace(reader)) {
        box.merge(face->GetBBox());
        shell->AddFace(face);
    }
    shell->SetBBox(box);
    return shell;
}

}  // namespace Ostrel
