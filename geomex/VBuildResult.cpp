// Shape ownership of a build result. Shapes are deleted through their virtual destructor, so this
// library needs no link against the shape library.
#include "geomex/VBuildResult.h"

#include "geom/VTopoShape.h"

namespace Ostrel {

VBuildResult::~VBuildResult()
{
    Clear();
}

void VBuildResult::Add(VTopoShape* shape)
{
    if (shape)
        m_shapes.push_back(shape);
}

void VBuildResult::Clear()
{
    if (m_owns) {
        for (VTopoShape* shape : m_shapes)
            delete shape;
    }
    m_shapes.clear();
}

}  // namespace Ostrel
