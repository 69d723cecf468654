// A constraint with its place in the entity's constraint list. Kinds override Clone and add their
// parameters and veto.
#pragma once

#include "geomex/VConstraintBase.h"

namespace Ostrel {

class VConstraint : public VConstraintBase {
public:
    VConstraint() = default;
    VConstraint(const VConstraint&) = delete;
    ~VConstraint() override = default;

    // As CopyFrom.
    VConstraint& operator=(const VConstraint& other);

    // A copy of the same kind owned by the caller; null for the base.
    virtual VConstraint* Clone() const;
    // Takes the other constraint's parameters as unconnected copies; bindings stay as they are.
    virtual bool CopyFrom(const VConstraint& other);

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }

private:
    int m_id = -1;
};

}  // namespace Ostrel
