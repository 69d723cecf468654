// Bind in both directions between two parameter objects.
#include "core/param/TwoWayBind.h"

namespace Ostrel {

void TwoWayBind::Connect(VrParameterSignal& a, VrParameterSignal& b)
{
    Disconnect();
    m_forward = a.ConnectListener(b);
    m_backward = b.ConnectListener(a);
}

void TwoWayBind::Disconnect()
{
    m_forward.disconnect();
    m_backward.disconnect();
}

}  // namespace Ostrel
