// Change signal and listener bookkeeping of parameter objects.
#include "core/param/VrParameterSignal.h"

#include <algorithm>

namespace Ostrel {

VrParameterSignal::~VrParameterSignal()
{
    DisconnectListening();
}

void VrParameterSignal::NotifyChangedSignal(const VrParameterItem* item)
{
    m_signal(item);
}

boost::signals2::connection VrParameterSignal::Connect(const Signal::slot_type& slot)
{
    return m_signal.connect(slot);
}

boost::signals2::connection VrParameterSignal::ConnectListener(VrParameterSignal& listener)
{
    VrParameterSignal* target = &listener;
    boost::signals2::connection connection =
        m_signal.connect([target](const VrParameterItem* item) { target->OnChanged(item); });
    listener.KeepListening(*this, connection);
    return connection;
}

bool VrParameterSignal::IsListeningTo(const VrParameterSignal& source) const
{
    return std::any_of(m_listening.begin(), m_listening.end(), [&source](const Listening& l) {
        return l.source == &source && l.connection.connected();
    });
}

void VrParameterSignal::DisconnectListening()
{
    for (Listening& listening : m_listening) {
        listening.connection.disconnect();
    }
    m_listening.clear();
}

void VrParameterSignal::KeepListening(const VrParameterSignal& source, const boost::signals2::connection& connection)
{
    // Connections whose source died or that were disconnected are dropped now and then, so a
    // long-lived listener that is rebound many times does not grow without bound.
    if (m_listening.size() >= m_pruneAt) {
        m_listening.erase(std::remove_if(m_listening.begin(), m_listening.end(),
                                         [](const Listening& l) { return !l.connection.connected(); }),
                          m_listening.end());
        m_pruneAt = std::max<std::size_t>(8, 2 * m_listening.size());
    }
    m_listening.push_back({&source, connection});
}

}  // namespace Ostrel
