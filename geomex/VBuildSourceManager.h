// The owning list of a graph's build steps. A step's id is its index; steps are never removed one by
// one, so ids stay stable while the graph lives.
#pragma once

#include <string>
#include <vector>

namespace Ostrel {

class VBuildSource;

class VBuildSourceManager {
public:
    using const_iterator = std::vector<VBuildSource*>::const_iterator;

    VBuildSourceManager() = default;
    VBuildSourceManager(const VBuildSourceManager&) = delete;
    VBuildSourceManager& operator=(const VBuildSourceManager&) = delete;
    virtual ~VBuildSourceManager();

    // Takes ownership of step, makes this manager its owner and returns its new id. -1 for null, for
    // a step that already belongs to a graph (it would be deleted twice) and for a graph that this
    // manager is or lies in; the caller keeps it.
    int AddBuilder(VBuildSource* step);
    // A new step of the kind registered under key in the builder factory, added and owned; null
    // (and nothing added) for an unknown key.
    VBuildSource* CreateBuilder(const std::wstring& key);

    // The step of that id, or null.
    VBuildSource* FindBuilder(int id) const;
    int GetSourceCount() const { return static_cast<int>(m_steps.size()); }
    const_iterator beginBuilder() const { return m_steps.begin(); }
    const_iterator endBuilder() const { return m_steps.end(); }

protected:
    // Replaces every step by a clone of the other manager's step of the same id, with references
    // between steps pointing into this manager. When any step cannot be cloned nothing changes and
    // the result is false, so no later step shifts to another id.
    bool CopyBuildersFrom(const VBuildSourceManager& other);

private:
    void DeleteBuilders();

    std::vector<VBuildSource*> m_steps;
};

}  // namespace Ostrel
