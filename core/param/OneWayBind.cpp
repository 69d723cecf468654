// Bind from a source's signal to a target's reaction.
#include "core/param/OneWayBind.h"

namespace Ostrel {

void OneWayBind::Connect(VrParameterSignal& source, VrParameterSignal& target)
{
    m_connection.disconnect();
    m_connection = source.ConnectListener(target);
}

void OneWayBind::Disconnect()
{
    m_connection.disconnect();
}

}  // namespace Ostrel
