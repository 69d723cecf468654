// For fuzz targets whose readers make entities: the geometry and entity builder plug-ins, loaded once
// from the target's folder when they are there (the fuzz build makes them); without them the reader
// still runs, leaving out every entity.
#pragma once

#include "core/dll/VmDllObject.h"

namespace FuzzInput {

inline void LoadBuilderPlugins()
{
    static Ostrel::VmDllObject geometry(L"./libVelGeomBuilder.so");
    static Ostrel::VmDllObject entities(L"./libVelEntityBuilder.so");
    static const bool loaded = geometry.loadLibrary() && entities.loadLibrary();
    (void)loaded;
}

}  // namespace FuzzInput
