// Bind from a target's signal back to the source's reaction.
#include "core/param/OneWayToSourceBind.h"

namespace Ostrel {

void OneWayToSourceBind::Connect(VrParameterSignal& source, VrParameterSignal& target)
{
    m_connection.disconnect();
    m_connection = target.ConnectListener(source);
}

void OneWayToSourceBind::Disconnect()
{
    m_connection.disconnect();
}

}  // namespace Ostrel
