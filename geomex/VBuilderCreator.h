// Creates one kind of build step for the builder factory, under the key it is registered with.
#pragma once

#include "geomex/TKeyedCreator.h"

namespace Ostrel {

class VBuildSource;

class VBuilderCreator : public TKeyedCreator<VBuildSource> {
public:
    using TKeyedCreator::TKeyedCreator;
};

}  // namespace Ostrel
