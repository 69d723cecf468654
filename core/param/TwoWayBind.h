// Makes two parameter objects hear each other; two items bound this way settle after one round
// because an item emits nothing when it already holds the value.
#pragma once

#include "core/param/VrParameterSignal.h"

#include <boost/signals2/connection.hpp>

namespace Ostrel {

struct TwoWayBind {
    // b hears a, then a hears b; replaces (and ends) the connections this bind made before.
    void Connect(VrParameterSignal& a, VrParameterSignal& b);
    void Disconnect();

    boost::signals2::connection m_forward;
    boost::signals2::connection m_backward;
};

}  // namespace Ostrel
