// The reverse of OneWayBind: the source hears the target's changes.
#pragma once

#include "core/param/VrParameterSignal.h"

#include <boost/signals2/connection.hpp>

namespace Ostrel {

struct OneWayToSourceBind {
    // Replaces (and ends) the connection this bind made before.
    void Connect(VrParameterSignal& source, VrParameterSignal& target);
    void Disconnect();

    boost::signals2::connection m_connection;
};

}  // namespace Ostrel
