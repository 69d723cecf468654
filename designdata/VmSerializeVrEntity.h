// "GeometryNode": an entity's id, name, class and builder, with its build graph and build parameters.
// Written only: the document reader makes entities through their builders. A group's children are
// not written; the group's builder makes them again.
#pragma once

#include "designdata/VmObjectSerialize.h"

namespace Ostrel {

class VrEntity;

class VmSerializeVrEntity : public TElemSerialize<VrEntity> {
public:
    using TElemSerialize::TElemSerialize;

    TiXmlElement* Write(const VrEntity* entity) override;
    void Read(const TiXmlElement&, VrEntity*) override {}
};

}  // namespace Ostrel
