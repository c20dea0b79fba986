// The system variables that compiled programs read by name.
#include <halvex/program.h>

extern "C" {
int32_t CODE = 0;
int32_t CONTROLID = 0;
int32_t NOTIFYCODE = 0;
int32_t QUAL = 0;
int32_t MOUSEX = 0;
int32_t MOUSEY = 0;
int32_t FrontBuffer = 0;
int32_t BackBuffer = 0;
int32_t SpriteBuffer = 0;
int32_t MENUNUM = 0;
int32_t CLASS = 0;
intptr_t HITWINDOW = 0;
}
