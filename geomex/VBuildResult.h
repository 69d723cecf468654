// The shapes one build produced. An owning result deletes its shapes; a non-owning one (a list of
// shapes that belong to other results) only refers to them.
#pragma once

#include <cstddef>
#include <list>

namespace Ostrel {

class VTopoShape;

class VBuildResult {
public:
    using const_iterator = std::list<VTopoShape*>::const_iterator;

    explicit VBuildResult(bool owns = true) : m_owns(owns) {}
    VBuildResult(const VBuildResult&) = delete;
    VBuildResult& operator=(const VBuildResult&) = delete;
    virtual ~VBuildResult();

    // Appends shape; null is ignored. An owning result takes ownership.
    void Add(VTopoShape* shape);
    // Empties the list, deleting the shapes only when the result owns them.
    void Clear();
    // Empties the list without deleting anything.
    void Release() { m_shapes.clear(); }

    const std::list<VTopoShape*>& GetTopoShapes() const { return m_shapes; }
    std::size_t Size() const { return m_shapes.size(); }
    const_iterator begin() const { return m_shapes.begin(); }
    const_iterator end() const { return m_shapes.end(); }

private:
    std::list<VTopoShape*> m_shapes;
    bool m_owns;
};

}  // namespace Ostrel
