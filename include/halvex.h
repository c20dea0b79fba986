/* The Halvex run-time library: every entry point a compiled program calls. */
#ifndef HALVEX_H
#define HALVEX_H

#include <halvex/program.h>
#include <halvex/window.h>
#include <halvex/input.h>
#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/dialogs.h>
#include <halvex/menus.h>
#include <halvex/printing.h>
#include <halvex/strings.h>
#include <halvex/datetime.h>
#include <halvex/files.h>
#include <halvex/data.h>
#include <halvex/lists.h>
#include <halvex/system.h>
#include <halvex/engine3d.h>
#include <halvex/scene3d.h>
#include <halvex/screen2d.h>
#include <halvex/console.h>
#include <halvex/textures.h>

#endif
