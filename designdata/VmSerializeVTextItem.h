// "TextNode": a text item's text, flags, colour and placement.
#pragma once

#include "designdata/VmObjectSerialize.h"

namespace Ostrel {

class VTextItem;

class VmSerializeVTextItem : public TElemSerialize<VTextItem> {
public:
    using TElemSerialize::TElemSerialize;

    TiXmlElement* Write(const VTextItem* item) override;
    void Read(const TiXmlElement& element, VTextItem* item) override;
};

}  // namespace Ostrel
