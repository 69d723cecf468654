// "ParameterManager": one "ParameterItem" per item in id order, with its "ParamDef". Reading adds an
// item the manager lacks (for the basic types), skips one whose stored type differs from the item's,
// and sets a value only when its text differs from the value's own, so an unchanged file emits nothing.
#pragma once

#include "designdata/VmObjectSerialize.h"

namespace Ostrel {

class VrParameterManager;

class VmSerializeVrParameterManager : public TElemSerialize<VrParameterManager> {
public:
    using TElemSerialize::TElemSerialize;

    // Throws std::runtime_error "m_pValue of VrParameterItem is NULL!" for an item without a value.
    TiXmlElement* Write(const VrParameterManager* manager) override;
    void Read(const TiXmlElement& element, VrParameterManager* manager) override;
};

}  // namespace Ostrel
