// The process's connections to the drawing systems, shared by every target: Mesa's surfaceless EGL
// display and the X display (from $DISPLAY). Each is opened on first use; VGLCloseDisplays, which the
// OpenGL start-up runs at exit before the drivers' own exit handlers, closes the X display and lets go
// of the EGL one.
#pragma once

namespace Ostrel {

// EGLDisplay, or null when EGL cannot be initialised.
void* VGLEglDisplay();
// Display*, or null when there is no X server.
void* VGLXDisplay();
void VGLCloseDisplays();

// Loads the OpenGL entry points once per process, with some context current. GLEW's answer
// "no GLX display" (4) under an EGL context counts as success. Returns GLEW's code of the first load.
unsigned VGLLoadEntryPoints();
bool VGLEntryPointsLoaded();

}  // namespace Ostrel
