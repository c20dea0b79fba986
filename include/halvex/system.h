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
/// The program's folder, with a trailing separator, computed once.
/// @return Linux: from /proc/self/exe (else the working folder), ending in "/"; Windows: the module's folder, ending in "\".
/// @example const char* media = hvx_append(hvx_getstartpath(), "media/");
const char* hvx_getstartpath(void);
/* The same text with each byte widened as an unsigned value. */
/// The program's folder as wide characters, each byte widened as an unsigned value (no character-set conversion).
/// @return A static buffer of at most 1023 characters.
/// @example const wchar_t* folder = GETSTARTPATHW();
const wchar_t* GETSTARTPATHW(void);

/* A string setting as a heap string, or a copy of the default ("" for
   none). Windows reads the registry: the key text may begin with one of
   the five HKEY_ root names and "\\" or "/" (else the current user), and
   "/" separates subkeys like "\\". Linux knows LOCALAPPDATA (from HOME)
   and iCountry (from LC_ALL, then LANG). */
/// Reads a string setting.
/// @param key the registry key (Windows)
/// @param value_name the value to read
/// @param default_text what to answer when there is none
/// @return A new heap string, never freed by the library: the setting, or a copy of the default ("" for none).
/// @differs Linux ignores the key and knows two values: LOCALAPPDATA ($HOME/.local/share) and iCountry ($LC_ALL, else $LANG).
/// @example const char* data = hvx_reggetstring("Software\\Halvex", "LOCALAPPDATA", "");
const char* hvx_reggetstring(const char* key, const char* value_name, const char* default_text);

/* Image numbers 1..127, or 0. Windows loads the bitmap file; Linux only
   numbers the image, whose size stays 0 x 0. */
#ifdef _WIN32
/// Loads a bitmap file for later use and numbers it.
/// @param path the bitmap file; a value up to 0xFFFF (a resource number) or "" is refused
/// @param ignored Windows only: not read
/// @return The image number 1..127.
/// @bad 0 for null, "" or a resource number, a full table, or (Windows) a file that cannot be loaded.
/// @differs Linux reads no file: the image is numbered only, its size stays 0 x 0. The Windows build takes a second, ignored argument.
/// @example int32_t image = hvx_loadimage("logo.bmp"); /* Windows: hvx_loadimage("logo.bmp", 0) */
int32_t hvx_loadimage(const char* path, intptr_t ignored);
#else
int32_t hvx_loadimage(const char* path);
#endif
/// The size of an image from `hvx_loadimage`.
/// @param image the image number
/// @param width receives the width in pixels
/// @param height receives the height in pixels
/// @bad 0 and 0 for a number not in use.
/// @example int32_t w, h;
/// hvx_image_get_size(image, &w, &h);
void hvx_image_get_size(int32_t image, int32_t* width, int32_t* height);
/// Same as `hvx_image_get_size`.
/// @param image the image number
/// @param width receives the width in pixels
/// @param height receives the height in pixels
/// @bad 0 and 0 for a number not in use.
/// @example int32_t w, h;
/// GETBITMAPSIZE(image, &w, &h);
void GETBITMAPSIZE(int32_t image, int32_t* width, int32_t* height);

/* Regions, modules and resources: Windows serves them, Linux answers 0. */
/// A copy of a Win32 region.
/// @param region the region
/// @return Windows: the new region, null for 0 or on failure; Linux: null.
/// @example void* copy = COPYRGN(region);
void* COPYRGN(void* region);
/// Deletes a Win32 region.
/// @param region the region; null is ignored
/// @differs Linux: does nothing.
/// @example region
void DELETERGN(void* region);
/// Releases one reference to a loaded module.
/// @param module the module's name
/// @differs Linux: does nothing.
/// @example "comctl32.dll"
void FREELIB(const char* module);
/// The size of one of the program's resources.
/// @param name the resource's name
/// @param type the resource's type
/// @return The size in bytes; 0 when absent.
/// @differs Linux: 0.
/// @example int32_t size = GETRESOURCELENGTH("LEVELS", "RCDATA");
int32_t GETRESOURCELENGTH(const char* name, const char* type);

/// Accepted for compiled programs; answers 0.
/// @return 0.
/// @example int32_t code = GETEXCEPTIONCODE();
int32_t GETEXCEPTIONCODE(void);
/// Accepted for compiled programs; answers null.
/// @return Null.
/// @example void* info = GETEXCEPTIONINFORMATION();
void* GETEXCEPTIONINFORMATION(void);
/* The system headers of Windows define their own ZeroMemory macro. */
#ifndef ZeroMemory
/// Fills `count` bytes with 0.
/// @param address the first byte
/// @param count number of bytes
/// @bad Null address: nothing.
/// @differs Windows: the system's own macro.
/// @example ZeroMemory(&entry, sizeof entry);
void ZeroMemory(void* address, int32_t count);
#endif
#ifndef _WIN32
/// A system colour: white (0xFFFFFF) for every index.
/// @param index the system colour index, ignored
/// @return 0xFFFFFF.
/// @differs Windows: the system's own call.
/// @example uint32_t c = GetSysColor(5);
uint32_t GetSysColor(int32_t index); /* white for every index */
#endif
/* Linux: the result of wait() for any child; Windows: -1. */
/// Waits for any child process (started with SYSTEM) to end.
/// @return Linux: the result of wait(), -1 when there is no child; Windows: -1.
/// @example int32_t pid = oswait();
int32_t oswait(void);
/// Accepted for compiled programs; answers 0.
/// @return 0.
/// @example int32_t r = func();
int32_t func(void);

/* Accepted and ignored. */
/// Accepted and ignored.
/// @param cursor a cursor, ignored
/// @example 0
void SETCURSOR(intptr_t cursor);
/// Accepted and ignored.
/// @param type a type, ignored
/// @example 0
void SETTYPE(intptr_t type);
/// Accepted; makes no region.
/// @param bitmap a bitmap, ignored
/// @return 0 (no region).
/// @example intptr_t region = hvx_rgnfrombitmap(0);
intptr_t hvx_rgnfrombitmap(intptr_t bitmap); /* 0: no region */
/// Accepted and ignored.
/// @param region a region, ignored
/// @example win, 10, 0
void hvx_setbuttonrgn(int32_t window, int32_t id, intptr_t region);
/// Accepted and ignored.
/// @param normal bitmap of the button at rest, ignored
/// @param pressed bitmap of the pressed button, ignored
/// @example win, 10, 0, 0
void hvx_setbuttonbitmaps(int32_t window, int32_t id, intptr_t normal, intptr_t pressed);
/// Accepted and ignored.
/// @param colour a colour, ignored
/// @example win, 10, RGB(255, 0, 0)
void hvx_sethtcolor(int32_t window, int32_t id, uint32_t colour);

#ifdef __cplusplus
}
#endif

#endif
