// The pick filter word, read two ways at once: bits 0x1 and 0x2 choose the model and the widgets layer
// (0x2 also the widgets' selection sets), and the whole word is the shape level from which a hit shape
// is picked itself rather than opened.
#pragma once

namespace Ostrel {

class VRenderNode;
class VSelectContext;

enum SelectFilterFlags : unsigned {
    SELECT_MODEL = 0x1,
    SELECT_WIDGETS = 0x2,
    SELECT_LEVEL_COMPOUND = 16,  // compound, compsolid
    SELECT_LEVEL_SOLID = 64,     // solid, shell
    SELECT_LEVEL_FACE = 128,     // face, wire, edge
    SELECT_LEVEL_VERTEX = 256,
    SELECT_DEFAULT = 49          // a new filter, or none: the model, solids
};

class VSelectFilter {
public:
    VSelectFilter() = default;
    virtual ~VSelectFilter() = default;

    // Returns the word stored.
    unsigned SetFilter(unsigned word)
    {
        m_filter = word;
        return m_filter;
    }
    unsigned GetFilter() const { return m_filter; }

    virtual bool TestSelect(const VRenderNode* /*node*/, VSelectContext& /*context*/) { return true; }

private:
    unsigned m_filter = SELECT_DEFAULT;
};

}  // namespace Ostrel
