/*
 * Puts the button's command into the event after the base click handling, and returns true
 * whatever the base returned.
 */
#include "designdata/VmWidgetCommandButton.h"

namespace Ostrel {

bool VmWidgetCommandButton::OnLButtonClick(VEventContext& event)
{
    VWidgetButton::OnLButtonClick(event);
    event.SetCommandName(m_command);
    return true;
}

}  // namespace Ostrel
