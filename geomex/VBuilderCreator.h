// Creates one kind of build step for the builder factory, under the key it is registered with.
#pragma once

#include <string>

namespace Ostrel {

class VBuildSource;

class VBuilderCreator {
public:
    explicit VBuilderCreator(const std::wstring& key) : m_key(key) {}
    VBuilderCreator(const VBuilderCreator&) = default;
    VBuilderCreator& operator=(const VBuilderCreator&) = default;
    virtual ~VBuilderCreator() = default;

    // A new step that the caller owns.
    virtual VBuildSource* Create() = 0;

    const std::wstring& GetKey() const { return m_key; }

private:
    std::wstring m_key;
};

}  // namespace Ostrel
