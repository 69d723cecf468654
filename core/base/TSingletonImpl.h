// The out-of-line body of TSingleton<T>::Instance(); included only where an instance is compiled.
#pragma once

#include "core/base/TSingleton.h"

namespace Ostrel {

template <class T>
T& TSingleton<T>::Instance()
{
    static T instance;
    return instance;
}

}  // namespace Ostrel
