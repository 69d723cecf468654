// The stock cone and cylinder written at build time, the face-list reader on bad files, and the
// factory's cache.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "viz3d/VPrimitiveFactory.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"

using namespace Ostrel;

namespace {

// Builds face-list files field by field.
struct Bytes {
    // Raw bytes in the machine's own order, with no padding between fields. With no constructor
    // declared, the struct stays an aggregate, which the truncation cases need for Bytes{...}.
    std::string data;

    // The argument's type sets how many bytes are written, so counts must be passed as
    // std::int32_t and box values as double. A plain 0.0f in a box would shift everything after
    // it.
    template <class T>
    Bytes& Put(T value)
    {
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // Writes a count and exactly that many floats. Cases that need a count without its data call
    // Put instead.
    Bytes& Floats(std::int32_t count)
    {
        Put(count);
        // Every point comes out as (0, 1, 2). The vertices alone would thus give a maximum of (0,
        // 1, 2), so the (2, 2, 2) expected later can only come from the stored box.
        for (std::int32_t i = 0; i < count; ++i)
            Put(static_cast<float>(i % 3));
        return *this;
    }
    Bytes& Indices(std::vector<std::uint32_t> indices)
    {
        Put(static_cast<std::int32_t>(indices.size()));
        for (std::uint32_t i : indices)
            Put(i);
        return *this;
    }
    // The minimum corner comes first, then the maximum, as six doubles.
    Bytes& Box()
    {
        for (double v : {0.0, 0.0, 0.0, 2.0, 2.0, 2.0})
            Put(v);
        return *this;
    }
    // A good triangle face.
    Bytes& Face()
    {
        return Floats(9).Indices({0, 1, 2}).Floats(9).Box();
    }
};

// The caller owns the shell that ReadPrsShape returns, hence the unique_ptr.
std::unique_ptr<VPrsShell> Read(const std::string& bytes)
{
    std::istringstream in(bytes);
    return std::unique_ptr<VPrsShell>(VPrimitiveFactory::ReadPrsShape(in));
}

// The trailing slash lets callers append a bare file name. An empty result means the folder could
// not be made.
std::string TempFolder()
{
    char pattern[] = "/tmp/vel-stock-XXXXXX";
    const char* folder = mkdtemp(pattern);
    return folder ? std::string(folder) + "/" : std::string();
}

}  // namespace

TEST(StockShape, GeneratedFilesGiveUnitShapesOnZ0AlongZ)
{
    VPrimitiveFactory& factory = TSingleton<VPrimitiveFactory>::Instance();
    for (VPrsShape* shape : {factory.GetCone(), factory.GetCylinder()}) {
        ASSERT_NE(shape, nullptr) << "looked in " << factory.GetFolder();
        const VMath::AxisAlignedBox& box = shape->GetBBox();
        ASSERT_TRUE(box.isFinite());
        // Radius 1 and height 1, with the base on z = 0. The comparison is exact, so the files
        // must hold these bounds without rounding.
        EXPECT_EQ(box.getMinimum(), VMath::Vector3(-1, -1, 0));
        EXPECT_EQ(box.getMaximum(), VMath::Vector3(1, 1, 1));
        auto* shell = static_cast<VPrsShell*>(shape);
        ASSERT_GE(shell->Children<VPrsFace>().Size(), 2u);
        for (const auto& face : shell->Children<VPrsFace>()) {
            // Both buffers hold three floats a vertex, so equal sizes mean one normal for each
            // vertex. The reader also accepts a face without normals, so this has to be checked
            // here.
            EXPECT_EQ(face->NormalBuffer().size(), face->VertexBuffer().size());
            EXPECT_FALSE(face->IndexBuffer().empty());
        }
    }
    EXPECT_EQ(factory.GetCone(), factory.GetCone()) << "cached";
    EXPECT_EQ(factory.GetPlate(), nullptr);
}

TEST(StockShape, BadRecordsEndTheListAndEarlierFacesStay)
{
    struct Case {
        const char* name;
        Bytes bytes;
        size_t faces;
    };
    // 2147483640 is a multiple of 3, so as an index count it cannot be refused for its remainder.
    // No data follows it in the file.
    const std::int32_t huge = 0x7FFFFFF8;
    // Most cases put a good face first, so a count of 1 shows that it survived the bad record. "no
    // normals" has no such face: its 1 means that a normal count of 0 is valid. Other cases can
    // therefore use Floats(0) and leave the named field as the only fault.
    std::vector<Case> cases = {
        {"empty", Bytes(), 0},
        {"two faces", Bytes().Face().Face(), 2},
        {"V of 0", Bytes().Face().Put(std::int32_t(0)), 1},
        {"V of 1", Bytes().Face().Floats(1).Indices({}).Floats(0).Box(), 1},
        {"V of 2", Bytes().Face().Floats(2).Indices({}).Floats(0).Box(), 1},
        {"V negative", Bytes().Face().Put(std::int32_t(-9)), 1},
        {"V not a multiple of 3", Bytes().Face().Floats(10).Indices({0, 1, 2}).Floats(0).Box(), 1},
        {"huge V", Bytes().Face().Put(huge - 2), 1},
        {"huge I", Bytes().Face().Floats(9).Put(huge), 1},
        {"huge N", Bytes().Face().Floats(9).Indices({0, 1, 2}).Put(huge), 1},
        {"I not a multiple of 3", Bytes().Face().Floats(9).Indices({0, 1}).Floats(0).Box(), 1},
        {"I negative", Bytes().Face().Floats(9).Put(std::int32_t(-3)), 1},
        {"index out of range", Bytes().Face().Floats(9).Indices({0, 1, 3}).Floats(0).Box(), 1},
        {"short normals", Bytes().Face().Floats(9).Indices({0, 1, 2}).Floats(6).Box(), 1},
        {"no normals", Bytes().Floats(9).Indices({0, 1, 2}).Floats(0).Box(), 1},
        {"inverted box", Bytes().Face().Floats(9).Indices({0, 1, 2}).Floats(0).Put(1.0).Put(0.0).Put(0.0)
                             .Put(0.0).Put(0.0).Put(0.0), 1},
    };
    // Cut inside every field of the second face.
    const std::string two = Bytes().Face().Face().data;
    const size_t one = Bytes().Face().data.size();
    // A face takes 40 + 16 + 40 + 48 = 144 bytes, so the cuts run from 145 to 285 in steps of 7. A
    // step larger than 7 could jump over a 4-byte count.
    for (size_t cut = one + 1; cut < two.size(); cut += 7)
        cases.push_back({"truncated", Bytes{two.substr(0, cut)}, 1});

    for (const Case& c : cases) {
        std::unique_ptr<VPrsShell> shell = Read(c.bytes.data);
        ASSERT_NE(shell, nullptr) << c.name;
        EXPECT_EQ(shell->Children<VPrsFace>().Size(), c.faces) << c.name;
        // With no face read the shell still exists, but its box stays null.
        if (c.faces == 0)
            EXPECT_TRUE(shell->GetBBox().isNull()) << c.name;
        else
            EXPECT_EQ(shell->GetBBox().getMaximum(), VMath::Vector3(2, 2, 2)) << c.name;
    }
}

TEST(StockShape, MissingFileIsNullNotCachedAndTriedAgain)
{
    const std::string folder = TempFolder();
    ASSERT_FALSE(folder.empty());
    // A factory of its own starts with an empty cache and leaves the shared instance alone.
    VPrimitiveFactory factory(folder);
    EXPECT_EQ(VPrimitiveFactory::ReadPrsShape(folder + "cone32.bin"), nullptr);
    EXPECT_EQ(factory.GetCone(), nullptr);
    EXPECT_EQ(factory.GetCone(), nullptr);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // GetCone reads it.
    std::ofstream(folder + "cone32.bin", std::ios::binary) << Bytes().Face().data;
    VPrsShape* cone = factory.GetCone();
    ASSERT_NE(cone, nullptr) << "tried again once the file is there";
    // With the file gone, the same pointer can only come from the cache. The folder must also be
    // empty for rmdir to remove it.
    std::remove((folder + "cone32.bin").c_str());
    EXPECT_EQ(factory.GetCone(), cone) << "kept once read";
    EXPECT_EQ(factory.GetCylinder(), nullptr);
    rmdir(folder.c_str());
}
