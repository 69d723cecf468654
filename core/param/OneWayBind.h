// Makes a target hear a source: the target's OnChanged runs for every change the source emits.
// The connection ends with either side; copies refer to the same connection, and destroying a
// bind object leaves the connection in place.
#pragma once

#include "core/param/VrParameterSignal.h"

#include <boost/signals2/connection.hpp>

namespace Ostrel {

struct OneWayBind {
    // Replaces (and ends) the connection this bind made before.
    void Connect(VrParameterSignal& source, VrParameterSignal& target);
    void Disconnect();

    boost::signals2::connection m_connection;
};

}  // namespace Ostrel
