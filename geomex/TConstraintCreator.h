// The constraint-factory creator of constraint kind T; one instance is registered per kind.
#pragma once

#include "geomex/VConstraintCreator.h"

namespace Ostrel {

template <class T>
class TConstraintCreator : public VConstraintCreator {
public:
    explicit TConstraintCreator(const std::wstring& key) : VConstraintCreator(key) {}

    VConstraint* Create() override { return new T; }
};

}  // namespace Ostrel
