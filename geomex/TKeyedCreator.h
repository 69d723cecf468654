// A factory creator: makes new objects of one registered kind, and knows the key it is registered
// under. The builder and the constraint creators are its two instances.
#pragma once

#include <string>

namespace Ostrel {

template <class Product>
class TKeyedCreator {
public:
    explicit TKeyedCreator(const std::wstring& key) : m_key(key) {}
    TKeyedCreator(const TKeyedCreator&) = default;
    TKeyedCreator& operator=(const TKeyedCreator&) = default;
    virtual ~TKeyedCreator() = default;

    // A new object that the caller owns.
    virtual Product* Create() = 0;

    const std::wstring& GetKey() const { return m_key; }

private:
    std::wstring m_key;
};

}  // namespace Ostrel
