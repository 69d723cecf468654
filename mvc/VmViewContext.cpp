// The view-independent part of the view context.
#include "mvc/VmViewContext.h"

#include "mvc/VmView.h"

namespace Ostrel {

// Reaches the document and editor manager through the view, giving null without one, and splits an
// update into drawing and pane refresh.
VmDocument* VmViewContext::getDocument() const
{
    return m_view ? m_view->GetDocument() : nullptr;
}

VmEditorMgr* VmViewContext::getEditorMgr() const
{
    return m_view ? m_view->GetEditorMgr() : nullptr;
}

void VmViewContext::Snap(VmContextEvent&, unsigned) {}

void VmViewContext::Update(unsigned flags)
{
    if (!m_view)
        return;
    constexpr unsigned kPanesOnly = 48;
    if (flags != kPanesOnly)
        m_view->Draw(flags);
    // Flags 1 only draw, 48 only refresh panes, and 49 do both.
    if (flags & 0x30u)
        m_view->UpdateUI(flags);
}

}  // namespace Ostrel
