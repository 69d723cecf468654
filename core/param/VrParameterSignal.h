// The change signal of a parameter object and its reaction to changes of others. Every object
// that listens through ConnectListener keeps its connections and ends them when it is destroyed,
// so a destroyed listener is never called.
#pragma once

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <cstddef>
#include <vector>

namespace Ostrel {

class VrParameterItem;

class VrParameterSignal {
public:
    using Signal = boost::signals2::signal<void(const VrParameterItem*)>;

    VrParameterSignal() = default;
    VrParameterSignal(const VrParameterSignal&) = delete;
    VrParameterSignal& operator=(const VrParameterSignal&) = delete;
    virtual ~VrParameterSignal();

    // The reaction of this object to a change of item.
    virtual void OnChanged(const VrParameterItem* item) = 0;

    // Runs every connected slot in connection order, on this thread, before returning.
    void NotifyChangedSignal(const VrParameterItem* item);

    // Connects any callable; it stays connected until disconnected or until this signal dies.
    boost::signals2::connection Connect(const Signal::slot_type& slot);

    // Makes listener.OnChanged hear this signal. The connection ends when either side dies.
    boost::signals2::connection ConnectListener(VrParameterSignal& listener);

    // Whether this object hears source through a connection made by ConnectListener that still holds.
    bool IsListeningTo(const VrParameterSignal& source) const;

protected:
    // Derived destructors call this first, so no emission reaches a half-destroyed listener.
    void DisconnectListening();

private:
    struct Listening {
        const VrParameterSignal* source;  // only compared, never followed: it may be gone
        boost::signals2::connection connection;
    };

    void KeepListening(const VrParameterSignal& source, const boost::signals2::connection& connection);

    Signal m_signal;
    std::vector<Listening> m_listening;
    std::size_t m_pruneAt = 8;
};

}  // namespace Ostrel
