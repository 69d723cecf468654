// What a hover set shows, to tell a hover pick that changed nothing from one that did: a redraw per
// mouse move over an unchanged highlight is wasted.
#pragma once

#include <utility>
#include <vector>

#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

namespace Ostrel {

inline std::vector<std::pair<const void*, long>> HoverSnapshot(const VSelectionSet* set)
{
    std::vector<std::pair<const void*, long>> shown;
    if (!set)
        return shown;
    for (const VSelectedItem* item : *set) {
        const void* target = nullptr;
        if (auto* instance = dynamic_cast<const VSelectedInstance*>(item))
            target = instance->GetInstance();
        else if (auto* shape = dynamic_cast<const VSelectedShape*>(item))
            target = shape->GetShape();
        shown.emplace_back(target, item->GetId());
    }
    return shown;
}

}  // namespace Ostrel
