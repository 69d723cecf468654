// How one view shows and picks: its render mode word, the pick level its pick editors use, and
// whether the grid and the boxes are shown. A view kind keeps these where its drawing reads them.
#pragma once

namespace Ostrel {

class VmView;

class VmViewState {
public:
    // The view is not owned and outlives its state.
    explicit VmViewState(VmView* view) : m_view(view) {}
    VmViewState(const VmViewState&) = delete;
    VmViewState& operator=(const VmViewState&) = delete;
    virtual ~VmViewState() = default;

    VmView* getView() const { return m_view; }

    virtual void SetRenderMode(unsigned mode) = 0;
    virtual unsigned GetRenderMode() const = 0;
    virtual void SetSelectFilter(unsigned filter) = 0;
    virtual unsigned GetSelectFilter() const = 0;
    virtual void SetShowGrid(bool show) = 0;
    virtual bool IsShowGrid() const = 0;
    virtual void SetShowBBox(bool show) = 0;
    virtual bool IsShowBBox() const = 0;

private:
    VmView* m_view;
};

}  // namespace Ostrel
