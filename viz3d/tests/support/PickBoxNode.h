// A scene node for pick tests and benchmarks: it draws nothing and adds itself at the distance its
// placed box is hit.
#pragma once

#include "core/math/AxisAlignedBox.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"

namespace VelTest {

class PickBoxNode : public Ostrel::VInstanceItem {
protected:
    void doRender(Ostrel::VRenderContext&) override {}
    int doSelect(Ostrel::VSelectContext& context) override
    {
        VMath::AxisAlignedBox box = GetBBox();
        box.transformAffine(context.WorldMatrix());
        context.AddItem(new Ostrel::VSelectedInstance(this, context.OnTestBBox(box).second));
        return 1;
    }
};

}  // namespace VelTest
