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

/* A string setting as a heap string, or a copy of the default ("" for
   none). Windows reads the registry: the key text may begin with one of
   the five HKEY_ root names and "\\" or "/" (else the current user), and
   "/" separates subkeys like "\\". Linux knows LOCALAPPDATA (from HOME)
   and iCountry (from LC_ALL, then LANG). */
const char* hvx_reggetstring(const char* key, const char* value_name, const char* default_text);

/* Image numbers 1..127, or 0. Windows loads the bitmap file; Linux only
   numbers the image, whose size stays 0 x 0. */
#ifdef _WIN32
int32_t hvx_loadimage(const char* path, intptr_t ignored);
#else
int32_t hvx_loadimage(const char* path);
#endif
void hvx_image_get_size(int32_t image, int32_t* width, int32_t* height);
void GETBITMAPSIZE(int32_t image, int32_t* width, int32_t* height);

/* Regions, modules and resources: Windows serves them, Linux answers 0. */
void* COPYRGN(void* region);
void DELETERGN(void* region);
void FREELIB(const char* module);
int32_t GETRESOURCELENGTH(const char* name, const char* type);

int32_t GETEXCEPTIONCODE(void);
void* GETEXCEPTIONINFORMATION(void);
/* The system headers of Windows define their own ZeroMemory macro. */
#ifndef ZeroMemory
void ZeroMemory(void* address, int32_t count);
#endif
#ifndef _WIN32
uint32_t GetSysColor(int32_t index); /* white for every index */
#endif
/* Linux: the result of wait() for any child; Windows: -1. */
int32_t oswait(void);
int32_t func(void);

/* Accepted and ignored. */
void SETCURSOR(intptr_t cursor);
void SETTYPE(intptr_t type);
intptr_t hvx_rgnfrombitmap(intptr_t bitmap); /* 0: no region */
void hvx_setbuttonrgn(int32_t window, int32_t id, intptr_t region);
void hvx_setbuttonbitmaps(int32_t window, int32_t id, intptr_t normal, intptr_t pressed);
void hvx_sethtcolor(int32_t window, int32_t id, uint32_t colour);

#ifdef __cplusplus
}
#endif

#endif
