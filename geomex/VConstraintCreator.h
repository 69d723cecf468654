// Creates one kind of constraint for the constraint factory, under the key it is registered with.
#pragma once

#include "geomex/TKeyedCreator.h"

namespace Ostrel {

class VConstraint;

class VConstraintCreator : public TKeyedCreator<VConstraint> {
public:
    using TKeyedCreator::TKeyedCreator;
};

}  // namespace Ostrel
