// The headless event harness of the modelling plug-in: it drives the plug-in's commands and editors
// as a user would, without a display.
#pragma once

namespace DesignCmdTest {

// Loads the real plug-ins (geometry builders, entity builders and the modelling commands) once per
// process from a test configuration, as the program's loader does; true when all three registered.
bool LoadPlugins();

}  // namespace DesignCmdTest
