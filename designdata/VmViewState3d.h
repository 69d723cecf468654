// Render mode, pick filter, grid and box display of one 3D view.
#pragma once

#include "mvc/VmViewState.h"

namespace Ostrel {

class VmViewState3d : public VmViewState {
public:
    explicit VmViewState3d(VmView* view) : VmViewState(view) {}

    void SetRenderMode(unsigned mode) override;
    unsigned GetRenderMode() const override;
    void SetSelectFilter(unsigned filter) override { m_filter = filter; }
    unsigned GetSelectFilter() const override { return m_filter; }
    void SetShowGrid(bool show) override;
    bool IsShowGrid() const override;
    void SetShowBBox(bool show) override { m_showBox = show; }
    bool IsShowBBox() const override { return m_showBox; }

private:
    unsigned m_filter = 32;
    bool m_showBox = false;
};

}  // namespace Ostrel
