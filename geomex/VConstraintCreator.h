// Creates one kind of constraint for the constraint factory, under the key it is registered with.
#pragma once

#include <string>

namespace Ostrel {

class VConstraint;

class VConstraintCreator {
public:
    explicit VConstraintCreator(const std::wstring& key) : m_key(key) {}
    VConstraintCreator(const VConstraintCreator&) = default;
    VConstraintCreator& operator=(const VConstraintCreator&) = default;
    virtual ~VConstraintCreator() = default;

    // A new constraint that the caller owns.
    virtual VConstraint* Create() = 0;

    const std::wstring& GetKey() const { return m_key; }

private:
    std::wstring m_key;
};

}  // namespace Ostrel
