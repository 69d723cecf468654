// Builder kinds of this library, registered while it loads: a graph can be created by name, so a
// stored graph nested in a graph can be read back.
#include "core/base/TSingleton.h"
#include "geomex/TBuilderCreator.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuilderFactory.h"

namespace {

using namespace Ostrel;

struct Registration {
    Registration()
    {
        try {
            const std::wstring& key = VBuildManager::getClassId().getName();
            auto creator = std::make_unique<TBuilderCreator<VBuildManager>>(key);
            if (TSingleton<VBuilderFactory>::Instance().AddCreator(key, creator.get()))
                creator.release();
        } catch (...) {
            // Nothing may leave a static initialiser; without the creator nested graphs are skipped.
        }
    }
} const g_registration;

}  // namespace
