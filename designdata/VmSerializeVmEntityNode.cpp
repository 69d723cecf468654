/*
 * Builds the "RenderNode" element of a scene node, with a group's whole subtree nested inside it,
 * and applies stored placement and colours to a render item. Write calls itself for the children
 * of a group, so the nesting of elements follows the tree. The two read helpers find their element
 * by name among the direct children, so they neither depend on the order Write uses nor pick up a
 * nested node's data.
 */
#include "designdata/VmSerializeVmEntityNode.h"

#include <memory>

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "data/VrEntity.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSerializeVrParameterManager.h"

namespace Ostrel {

using VMath::ColourValue;
using VMath::Vector3;

TiXmlElement* VmSerializeVmEntityNode::Write(const VmEntityNode* node)
{
    if (!node)
        return nullptr;
    // Owns what is linked so far, should a value throw.
    auto element = std::make_unique<TiXmlElement>("RenderNode");
    element->SetAttribute("Id", IntText(static_cast<int>(node->GetId())));
    element->SetAttribute("Name", vmstring2utf8(node->GetName()));
    element->SetAttribute("ClassType", node->IsGroup() ? "VmGroupNode" : "VmEntityNode");
    element->SetAttribute("UserId", IntText(node->GetUserId()));
    // -1 marks a node that has no entity.
    element->SetAttribute("EntityId", IntText(node->GetEntity() ? node->GetEntity()->GetObjectId() : -1));
    auto* transform = new TiXmlElement("Transform");
    // Linked before it is filled, so the parent frees it if a later conversion throws.
    element->LinkEndChild(transform);
    transform->SetAttribute("Translate", VectorText(node->GetPosition()));
    transform->SetAttribute("Scale", VectorText(node->GetScale()));
    transform->SetAttribute("Rotate", VectorText(node->GetRotation()));
    if (node->IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode*>(node)->GetChildren())
            element->LinkEndChild(Write(child));
    }
    // A node without view parameters gives null here, and the element is then left out.
    if (TiXmlElement* parameters =
            VmSerializeVrParameterManager(GetDocument()).Write(node->GetViewParameterManager()))
        element->LinkEndChild(parameters);
    element->LinkEndChild(WriteRenderStyle(*node));
    return element.release();
}

void VmSerializeVmEntityNode::ReadTransform(const TiXmlElement& node, VRenderItem& item)
{
    const TiXmlElement* transform = node.FirstChildElement("Transform");
    if (!transform)
        return;
    // Without a "Transform" the item's placement stays as it was, but an attribute missing from a
    // present one resets that part: to zero for translation and rotation, to one for scale.
    item.Translate(VectorAttribute(*transform, "Translate", Vector3::ZERO));
    item.Scale(VectorAttribute(*transform, "Scale", Vector3(1.0, 1.0, 1.0)));
    item.Rotation(VectorAttribute(*transform, "Rotate", Vector3::ZERO));
}

TiXmlElement* VmSerializeVmEntityNode::WriteRenderStyle(const VRenderItem& item)
{
    auto* style = new TiXmlElement("RenderStyle");
    style->SetAttribute("FaceColor", ColourText(item.GetFaceColor()));
    style->SetAttribute("EdgeColor", ColourText(item.GetEdgeColor()));
    return style;
}

void VmSerializeVmEntityNode::ReadRenderStyle(const TiXmlElement& node, VRenderItem& item)
{
    const TiXmlElement* style = node.FirstChildElement("RenderStyle");
    if (!style)
        return;
    // Black with zero alpha, set when a present "RenderStyle" lacks the attribute.
    const ColourValue none(0.0f, 0.0f, 0.0f, 0.0f);
    item.SetFaceColor(ColourAttribute(*style, "FaceColor", none));
    item.SetEdgeColor(ColourAttribute(*style, "EdgeColor", none));
}

}  // namespace Ostrel
