// The builder-factory creator of step kind T; one instance is registered per kind.
#pragma once

#include "geomex/VBuilderCreator.h"

namespace Ostrel {

template <class T>
class TBuilderCreator : public VBuilderCreator {
public:
    explicit TBuilderCreator(const std::wstring& key) : VBuilderCreator(key) {}

    VBuildSource* Create() override { return new T; }
};

}  // namespace Ostrel
