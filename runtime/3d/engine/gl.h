// OpenGL 1.x, whose Windows header needs the system's declarations first.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
