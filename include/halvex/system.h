/* Where the program started, settings, images and the small system
   functions that fill gaps of the Windows-style interface. Results noted
   as heap strings are never freed by the library. */
#ifndef HALVEX_SYSTEM_H
#define HALVEX_SYSTEM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The program's folder with a trailing separator, computed once. */
const char* hvx_getstartpath(void);
/* The same text with each byte widened as an unsigned value. */
const wchar_t* GETSTARTPATHW(void);

#ifdef __cplusplus
}
#endif

#endif
