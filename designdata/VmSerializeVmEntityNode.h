// "RenderNode": a scene node's id, name, class, user id and entity id, its placement, its children
// (for a group node), view parameters and "RenderStyle". Written only: the document reader makes nodes
// itself; the placement and style readers here are what it uses.
#pragma once

#include "designdata/VmObjectSerialize.h"

namespace Ostrel {

class VmEntityNode;
class VRenderItem;

class VmSerializeVmEntityNode : public TElemSerialize<VmEntityNode> {
public:
    // Group nodes nested deeper than this are not read: a crafted file must not recurse without
    // bound, and no design nests groups so deep.
    static constexpr int kMaxNesting = 256;

    using TElemSerialize::TElemSerialize;

    TiXmlElement* Write(const VmEntityNode* node) override;
    void Read(const TiXmlElement&, VmEntityNode*) override {}

    // "Transform": translation, scale and rotation; a missing element or attribute gives the default.
    static void ReadTransform(const TiXmlElement& node, VRenderItem& item);
    // "RenderStyle": face and edge colours; a missing element leaves the style.
    static TiXmlElement* WriteRenderStyle(const VRenderItem& item);
    static void ReadRenderStyle(const TiXmlElement& node, VRenderItem& item);
};

}  // namespace Ostrel
