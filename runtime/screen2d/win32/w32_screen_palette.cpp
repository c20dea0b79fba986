// There is no palette here: a palette reference is its index, and palette
// changes and fades do nothing.
#include <halvex/screen2d.h>

extern "C" {

hvx_colour PALETTEINDEX(int32_t index) { return static_cast<hvx_colour>(index); }

void SETPALETTECOLOR(int32_t, hvx_colour) {}

void FADEPALETTE(hvx_colour, int32_t) {}

}  // extern "C"
