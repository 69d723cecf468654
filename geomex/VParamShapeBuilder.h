// Two build graphs (the shape and its vertex handles) with a parameter manager, for tools that need
// a parametric shape of their own.
#pragma once

#include "core/param/VrParameterManager.h"
#include "geomex/VBuildManager.h"

namespace Ostrel {

class VParamShapeBuilder {
public:
    VParamShapeBuilder() = default;
    VParamShapeBuilder(const VParamShapeBuilder&) = delete;
    // Assigns both graphs (as VBuildManager::CopyFrom) and the parameters.
    VParamShapeBuilder& operator=(const VParamShapeBuilder& other);
    virtual ~VParamShapeBuilder() = default;

    VBuildManager& Builder() { return m_builder; }
    VBuildManager& VertexBuilder() { return m_vertexBuilder; }
    VrParameterManager& Parameter() { return m_parameters; }

private:
    VBuildManager m_builder;
    VBuildManager m_vertexBuilder;
    VrParameterManager m_parameters;
};

}  // namespace Ostrel
