// Hands a creator to a factory under the creator's own key. A factory that refuses it (the key is
// already taken by a library loaded earlier) leaves it with the caller, so it is deleted here.
#pragma once

#include <memory>

namespace Ostrel {

template <class Factory, class Creator>
bool RegisterCreator(Factory& factory, std::unique_ptr<Creator> creator)
{
    if (!creator || !factory.AddCreator(creator->GetKey(), creator.get()))
        return false;
    creator.release();  // the factory owns it now
    return true;
}

}  // namespace Ostrel
