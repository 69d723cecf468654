// The ordered inputs of a build method: steps of the same graph, not owned; duplicates allowed.
// An entry may be null when an id resolved to no step; such an entry fails the build.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

namespace Ostrel {

class VBuildSource;
class VBuildSourceManager;
class VTopoShape;

class VBuildInput {
public:
    using const_iterator = std::vector<VBuildSource*>::const_iterator;

    void Add(VBuildSource* source) { m_sources.push_back(source); }
    void Clear() { m_sources.clear(); }

    // Builds every entry in order and stops at the first failure; a null entry fails.
    bool Build();
    // True when any entry is modified.
    bool IsModified() const;
    // False when any entry is null.
    bool IsValid() const;
    // Replaces every entry by manager's step of the same id (null when there is none).
    void Update(const VBuildSourceManager* manager);
    // Appends the output shapes of every entry in order; they stay owned by the entries' results.
    void GetOutput(std::list<VTopoShape*>& shapes) const;

    std::size_t Size() const { return m_sources.size(); }
    const_iterator begin() const { return m_sources.begin(); }
    const_iterator end() const { return m_sources.end(); }

private:
    std::vector<VBuildSource*> m_sources;
};

}  // namespace Ostrel
