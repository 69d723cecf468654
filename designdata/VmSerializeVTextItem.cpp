/*
 * Turns a text item into one "TextNode" element and applies such an element to an item that
 * already exists. Each attribute name and text form in Write has its counterpart in Read, so the
 * two must change together. The id is the exception: it is written but not read here, so the item
 * keeps its own.
 */
#include "designdata/VmSerializeVTextItem.h"

#include <tinyxml.h>

#include "core/base/VmStringConverter.h"
#include "viz3d/VTextItem.h"

namespace Ostrel {

using VMath::Vector3;

TiXmlElement* VmSerializeVTextItem::Write(const VTextItem* item)
{
    if (!item)
        return nullptr;
    auto* element = new TiXmlElement("TextNode");
    element->SetAttribute("Id", IntText(static_cast<int>(item->GetId())));
    element->SetAttribute("Text", vmstring2utf8(item->GetText()));
    element->SetAttribute("Billboard", FlagText(item->IsBillboard()));
    element->SetAttribute("AutoScale", FlagText(item->IsAutoScale()));
    element->SetAttribute("Color", ColourText(item->GetColor()));
    element->SetAttribute("Scale", VectorText(item->GetScale()));
    element->SetAttribute("Translate", VectorText(item->GetPosition()));
    element->SetAttribute("Rotation", VectorText(item->GetRotation()));
    return element;
}

void VmSerializeVTextItem::Read(const TiXmlElement& element, VTextItem* item)
{
    if (!item)
        return;
    item->SetText(Utf8Attribute(element, "Text"));
    // A missing attribute sets the default given here instead of keeping the item's present value:
    // an element with only "Text" gives a blue billboard at the origin with unit scale.
    item->SetBillboard(FlagAttribute(element, "Billboard", true));
    item->SetAutoScale(FlagAttribute(element, "AutoScale", false));
    item->SetColor(ColourAttribute(element, "Color", VMath::ColourValue::Blue));
    item->Scale(VectorAttribute(element, "Scale", Vector3(1.0, 1.0, 1.0)));
    item->Translate(VectorAttribute(element, "Translate", Vector3::ZERO));
    item->Rotation(VectorAttribute(element, "Rotation", Vector3::ZERO));
}

}  // namespace Ostrel
