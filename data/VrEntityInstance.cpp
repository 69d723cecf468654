// Instances forward to their target.
#include "data/VrEntityInstance.h"

#include "vizbridge/VStableShape.h"

namespace Ostrel {

// Each override tests m_target and passes the call on, or runs the VrEntity version on the
// instance's own parts. The pointer is set here and read again on every call, so the target must
// outlive the instance. No result is stored, so a handle that the target replaces while rebuilding
// is what the next GetShape returns.
VrEntityInstance::VrEntityInstance(VrEntity* target) : m_target(target) {}

VrEntityInstance::~VrEntityInstance() = default;

// This rebuilds the target itself, so other holders of that target see the new result too.
bool VrEntityInstance::Regenerate()
{
    return m_target ? m_target->Regenerate() : VrEntity::Regenerate();
}

VBuildManager* VrEntityInstance::GetBuildManager() const
{
    return m_target ? m_target->GetBuildManager() : VrEntity::GetBuildManager();
}

VrParameterManager* VrEntityInstance::GetBuildParameter() const
{
    return m_target ? m_target->GetBuildParameter() : VrEntity::GetBuildParameter();
}

std::shared_ptr<VStableShape> VrEntityInstance::GetShape() const
{
    return m_target ? m_target->GetShape() : VrEntity::GetShape();
}

VBuildManager* VrEntityInstance::GetGripManager() const
{
    return m_target ? m_target->GetGripManager() : VrEntity::GetGripManager();
}

std::shared_ptr<VStableShape> VrEntityInstance::GetGripShape() const
{
    return m_target ? m_target->GetGripShape() : VrEntity::GetGripShape();
}

VConstraintManager* VrEntityInstance::GetConstrainManager() const
{
    return m_target ? m_target->GetConstrainManager() : VrEntity::GetConstrainManager();
}

}  // namespace Ostrel
