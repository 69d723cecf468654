// Stable shapes: the states of a handle, change keys, ownership and the mended conversion faults.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <memory>
#include <set>

#include "geom/VBrepTools.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoWire.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsImage.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVisitor.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;

namespace {

std::unique_ptr<VTopoShape> Box(double x)
{
    return std::unique_ptr<VTopoShape>(VBrepTools::Convert(BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10, 20, 30).Shape()));
}

// The first face of a built box.
class FirstFace : public VTopoVisitor {
public:
    VTopoShape* face = nullptr;
    bool OnVisit(VTopoShell* shell) override
    {
        shell->Visit(this);
        return false;
    }
    bool OnVisit(VTopoFace* f) override
    {
        face = f;
        return false;
    }
};

VTopoShape* FaceOf(VTopoShape* box)
{
    box->Build(SHAPE_BUILD_FULL);
    FirstFace finder;
    box->Visit(&finder);
    return finder.face;
}

class FirstWire : public VTopoVisitor {
public:
    VTopoShape* wire = nullptr;
    bool OnVisit(VTopoWire* w) override
    {
        wire = w;
        return false;
    }
};

VTopoShape* WireOf(VTopoShape* face)
{
    FirstWire finder;
    face->Visit(&finder);
    return finder.wire;
}

class CountingVisitor : public VPrsVisitor {
public:
    int solids = 0;
    int images = 0;
    bool OnVisit(VPrsSolid*) override { return ++solids > 0; }
    bool OnVisit(VPrsImage*) override { return ++images > 0; }
};

}  // namespace

TEST(StableShape, StatesOfAHandle)
{
    std::unique_ptr<VTopoShape> first = Box(0);
    std::unique_ptr<VTopoShape> second = Box(100);

    // New.
    VStableShape handle;
    VStableShape other;
    EXPECT_EQ(handle.GetId(), -1);
    EXPECT_EQ(handle.KeyOfChange(), 0);
    EXPECT_TRUE(handle.IsSame(other));
    EXPECT_TRUE(handle.GetBBox().isNull());
    EXPECT_TRUE(handle.GetPrsShape().empty());
    EXPECT_EQ(handle.KeyOfChange(), 0);

    // Set: the box of the nodes, nothing converted yet.
    handle.SetTopoShape({first.get(), second.get()});
    EXPECT_EQ(handle.KeyOfChange(), 0);
    AxisAlignedBox both = first->GetBBox();
    both.merge(second->GetBBox());
    EXPECT_EQ(handle.GetBBox(), both);

    // Converted: one presentation shape per node, the same list and key on every later call.
    ASSERT_EQ(handle.GetPrsShape().size(), 2u);
    const long key = handle.KeyOfChange();
    EXPECT_NE(key, 0);
    const std::list<VPrsShape*> shapes = handle.GetPrsShape();
    EXPECT_EQ(handle.GetPrsShape(), shapes);
    EXPECT_EQ(handle.KeyOfChange(), key);
    EXPECT_FALSE(handle.IsSame(other));
    CountingVisitor visitor;
    handle.Visit(&visitor);
    EXPECT_EQ(visitor.solids, 2);

    // Reset: back to set, and the next conversion has a new key.
    handle.SetTopoShape({second.get()});
    EXPECT_EQ(handle.KeyOfChange(), 0);
    EXPECT_EQ(handle.GetBBox(), second->GetBBox());
    ASSERT_EQ(handle.GetPrsShape().size(), 1u);
    EXPECT_NE(handle.KeyOfChange(), key);
    // Its own list again: the same topology, converted anew.
    handle.SetTopoShape(handle.GetTopoShape());
    EXPECT_EQ(handle.GetTopoShape(), std::list<VTopoShape*>{second.get()});
    EXPECT_EQ(handle.KeyOfChange(), 0);
    EXPECT_EQ(handle.GetPrsShape().size(), 1u);
    handle.SetTopoShape({});
    EXPECT_TRUE(handle.GetBBox().isNull());
    EXPECT_TRUE(handle.GetPrsShape().empty());

    // Presentation only: the shape as given, no conversion, key 0.
    VStableShape image;
    auto* picture = new VPrsImage;
    picture->SetBBox(AxisAlignedBox(0, 0, 0, 640, 480, 1));
    image.AddPrsShape(picture);
    image.AddPrsShape(picture);
    image.AddPrsShape(nullptr);
    EXPECT_EQ(image.GetPrsShape(), std::list<VPrsShape*>{picture});
    EXPECT_EQ(image.KeyOfChange(), 0);
    EXPECT_EQ(image.GetBBox(), picture->GetBBox());
    CountingVisitor imageVisitor;
    image.Visit(&imageVisitor);
    EXPECT_EQ(imageVisitor.images, 1);
}

TEST(StableShape, FailedConversionIsTriedOnceUntilNewTopology)
{
    std::unique_ptr<VTopoShape> box = Box(0);
    VStableShape handle;
    handle.SetTopoShape({FaceOf(box.get())});
    const double tolerance = VTopoFaceExplor::GetTolerance();
    VTopoFaceExplor::SetTolerance(0.0);
    EXPECT_TRUE(handle.GetPrsShape().empty());
    const long key = handle.KeyOfChange();
    EXPECT_NE(key, 0);
    VTopoFaceExplor::SetTolerance(tolerance);
    // Meshing would succeed now, but the handle does not try again every frame.
    EXPECT_TRUE(handle.GetPrsShape().empty());
    EXPECT_EQ(handle.KeyOfChange(), key);
    handle.SetTopoShape({FaceOf(box.get())});
    EXPECT_EQ(handle.GetPrsShape().size(), 1u);
}

TEST(StableShape, RepeatedNestedNullAndEmptyNodesAreHandledOnce)
{
    std::unique_ptr<VTopoShape> box = Box(0);
    VTopoSolid empty;
    VStableShape handle;
    // A repeated node, a node inside another of the list, a null entry and an empty node.
    handle.SetTopoShape({box.get(), FaceOf(box.get()), box.get(), nullptr, &empty});
    EXPECT_EQ(handle.GetTopoShape().size(), 4u);
    EXPECT_EQ(handle.GetBBox(), box->GetBBox());
    ASSERT_EQ(handle.GetPrsShape().size(), 1u);
    EXPECT_EQ(handle.GetPrsShape().front()->GetShapeType(), PRS_SOLID);

    // A node listed before the node it lies in is drawn inside that node's tree only.
    VStableShape faceFirst;
    VTopoShape* face = FaceOf(box.get());
    faceFirst.SetTopoShape({face, box.get()});
    ASSERT_EQ(faceFirst.GetPrsShape().size(), 1u);
    EXPECT_EQ(faceFirst.GetPrsShape().front()->GetShapeType(), PRS_SOLID);
    // Unless that node gives no tree: a face that cannot be meshed leaves its listed wire to itself.
    const double tolerance = VTopoFaceExplor::GetTolerance();
    VTopoFaceExplor::SetTolerance(0.0);
    VStableShape unmeshed;
    unmeshed.SetTopoShape({face, WireOf(face)});
    const std::size_t shapes = unmeshed.GetPrsShape().size();
    VTopoFaceExplor::SetTolerance(tolerance);
    ASSERT_EQ(shapes, 1u);
    EXPECT_EQ(unmeshed.GetPrsShape().front()->GetShapeType(), PRS_WIRE);

    VStableShape onlyEmpty;
    onlyEmpty.SetTopoShape({&empty});
    EXPECT_TRUE(onlyEmpty.GetBBox().isNull());
    EXPECT_TRUE(onlyEmpty.GetPrsShape().empty());
}

TEST(StableShape, KeysOfFreedHandlesAreNeverReused)
{
    std::unique_ptr<VTopoShape> vertex(VBrepTools::Convert(BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex()));
    std::set<long> keys;
    for (int i = 0; i < 1000; ++i) {
        auto handle = std::make_unique<VStableShape>();
        handle->SetTopoShape({vertex.get()});
        ASSERT_EQ(handle->GetPrsShape().size(), 1u);
        ASSERT_NE(handle->KeyOfChange(), 0);
        keys.insert(handle->KeyOfChange());
    }
    EXPECT_EQ(keys.size(), 1000u);
}

TEST(StableShape, TopologyOutlivesItsHandle)
{
    std::unique_ptr<VTopoShape> box = Box(0);
    {
        VStableShape handle;
        handle.SetTopoShape({box.get()});
        ASSERT_EQ(handle.GetPrsShape().size(), 1u);
    }
    EXPECT_FALSE(box->IsNull());
    EXPECT_NE(FaceOf(box.get()), nullptr);
    VStableShape again;
    again.SetTopoShape({box.get()});
    EXPECT_EQ(again.GetPrsShape().size(), 1u);
}
