// Assignment of a parametric shape builder.
#include "geomex/VParamShapeBuilder.h"

namespace Ostrel {

VParamShapeBuilder& VParamShapeBuilder::operator=(const VParamShapeBuilder& other)
{
    m_builder = other.m_builder;
    m_vertexBuilder = other.m_vertexBuilder;
    m_parameters = other.m_parameters;
    return *this;
}

}  // namespace Ostrel
