// A shape node that counts the live instances, to see which results delete their shapes.
#pragma once

#include "geom/VTopoShape.h"

namespace Ostrel {

class TestShape : public VTopoShape {
public:
    TestShape() { ++s_alive; }
    ~TestShape() override { --s_alive; }

    void Visit(VTopoVisitor*) override {}
    void SelfVisit(VTopoVisitor*) override {}

    static int alive() { return s_alive; }

protected:
    bool doBuild() override { return false; }
    bool doBuildFace() override { return false; }
    void Clear() override {}

private:
    static inline int s_alive = 0;
};

}  // namespace Ostrel
