// Entities: owned graphs, shared handles and regeneration.
#include "data/VrEntity.h"

#include "core/math/AxisAlignedBox.h"
#include "data/VrStableShapeHolder.h"
#include "geomex/VBuildManager.h"
#include "geomex/VConstraintManager.h"
#include "vizbridge/VStableShape.h"

#include <exception>

namespace Ostrel {

namespace {

// A kind that throws from its build is a failed build: the entity keeps what it shows.
bool BuildGraph(VBuildManager& graph)
{
    try {
        return graph.Build();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

VrEntity::VrEntity()
    : m_buildManager(std::make_unique<VBuildManager>()),
      m_shape(MakeStableShape()),
      m_gripManager(std::make_unique<VBuildManager>()),
      m_gripShape(MakeStableShape()),
      m_constraintManager(std::make_unique<VConstraintManager>())
{
}

VrEntity::~VrEntity()
{
    m_gripManager.reset();
    m_buildManager.reset();
    m_constraintManager.reset();
    m_gripShape.reset();
    m_shape.reset();
}

bool VrEntity::Regenerate()
{
    // Whether the build will make a new output is read from the graph before it builds: comparing
    // shape addresses afterwards can mistake a new shape for a freed one at the same address.
    const bool modelChanges = m_buildManager->IsModified() || !m_shapeTaken;
    if (!BuildGraph(*m_buildManager))
        return false;
    if (!modelChanges)
        return true;
    const VBuildResult* output = m_buildManager->GetOutput();
    if (output == nullptr)
        return false;
    m_shape = MakeStableShape(*output);
    m_shapeTaken = true;

    const bool gripChanges = m_gripManager->IsModified() || !m_gripTaken;
    if (!BuildGraph(*m_gripManager) || !gripChanges)
        return true;
    if (const VBuildResult* grips = m_gripManager->GetOutput()) {
        m_gripShape = MakeStableShape(*grips);
        m_gripTaken = true;
    }
    return true;
}

VBuildManager* VrEntity::GetBuildManager() const
{
    return m_buildManager.get();
}

VrParameterManager* VrEntity::GetBuildParameter() const
{
    return &m_buildManager->GetParameterManager();
}

std::shared_ptr<VStableShape> VrEntity::GetShape() const
{
    return m_shape;
}

VBuildManager* VrEntity::GetGripManager() const
{
    return m_gripManager.get();
}

std::shared_ptr<VStableShape> VrEntity::GetGripShape() const
{
    return m_gripShape;
}

VConstraintManager* VrEntity::GetConstrainManager() const
{
    return m_constraintManager.get();
}

const VMath::AxisAlignedBox& VrEntity::GetBBox() const
{
    // Through the virtual accessor, so an instance answers with its target's box. The handle stays
    // held by the entity that answered, so the reference outlives the temporary pointer.
    return GetShape()->GetBBox();
}

}  // namespace Ostrel
