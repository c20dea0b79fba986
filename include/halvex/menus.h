/* Menus: a bar of drop-downs built by a block of statements, picks
 * delivered as message 32771 with the item's identifier in
 * hvx_get_menunum(). */
#ifndef HALVEX_MENUS_H
#define HALVEX_MENUS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* BEGINMENU ... ENDMENU; the result is the window's menu record, or null
 * when the window cannot have a menu. */
/// BEGINMENU: starts building the window's menu bar; the statements up to `hvx_endmenu` add to it.
/// @return The window's menu record; null when the window cannot have a menu.
/// @bad Window not open: null, with an "ERROR: hvx_beginmenu" line on Linux.
/// @differs A second block appends to the bar on Linux and replaces it on Windows.
/// @example win
void* hvx_beginmenu(int32_t window);
/// MENUTITLE: adds a drop-down to the bar; later items go into it. "&" marks the mnemonic letter ("&&" is one "&").
/// @param title the drop-down's title
/// @bad Null title or no menu being built: nothing (Linux: an ERROR line).
/// @example "&File"
void hvx_menutitle(const char* title);
/// MENUITEM: adds an item to the current drop-down; choosing it delivers message 32771 with `id` in `hvx_get_menunum`. Text after a tab is not shown.
/// @param text the item's text, with "&" mnemonics
/// @param flags bit 0: greyed
/// @param id the item's identifier
/// @bad Null text or no drop-down: nothing (Linux: an ERROR line; Windows adds "").
/// @differs Windows makes negative ids 0 and delivers ids above 32767 as negative numbers.
/// @example "&Open...\tCtrl+O", 0, 101
void hvx_menuitem(const char* text, int32_t flags, int32_t id);
/// SEPARATOR: adds a separator line to the current drop-down.
/// @example hvx_separator();
void hvx_separator(void);
/* Nests a drop-down; items inside it are check items. Returns "". */
/// BEGINPOPUP: nests a drop-down (up to 16 deep) in the current one; items inside it are check items.
/// @param title the nested drop-down's title
/// @return A static "".
/// @bad Null title, no drop-down or too deep: nothing (an ERROR line on Linux).
/// @example "&View"
const char* hvx_beginpopup(const char* title);
/// ENDPOPUP: goes back to the enclosing drop-down.
/// @bad Without a BEGINPOPUP: nothing (a WARNING line on Linux).
/// @example hvx_endpopup();
void hvx_endpopup(void);
/// ENDMENU: finishes the block; the window grows so that its content stays as large below the bar.
/// @differs Windows attaches the bar to the window here.
/// @example hvx_endmenu();
void hvx_endmenu(void);
/// BEGININSERTMENU: accepted; has no effect.
/// @param position position in the bar, ignored
/// @example win, 0
void hvx_begininsertmenu(int32_t window, int32_t position);

/* `item` is an identifier below 65536 (or negative), else the address of
 * its decimal text when a whole string is readable there, else the low 32
 * bits of the value. Returns a newly allocated "". */
/// Enables or greys a menu item.
/// @param item identifier below 65536 (or negative), else the address of its decimal text
/// @return A new heap "" the caller owns.
/// @bad Unknown item or a text that is not a whole number: nothing.
/// @example win, 101, 0
char* ENABLEMENUITEM(int32_t window, intptr_t item, int32_t enable);
/* The bar's drop-down at 0-based `position`. */
/// Enables or greys the bar's drop-down at 0-based `position`.
/// @param position 0-based position in the bar
/// @bad Window without a menu or position outside the bar: nothing.
/// @example win, 1, 0
void ENABLEMENU(int32_t window, int32_t position, int32_t enable);
/* Returns a newly allocated "". */
/// Checks or unchecks a check item (an item between BEGINPOPUP and ENDPOPUP).
/// @param id the item's identifier
/// @param check non-zero checks, 0 unchecks
/// @return A new heap "" the caller owns.
/// @bad Unknown item or not a check item: nothing.
/// @example win, 201, 1
char* CHECKMENUITEM(int32_t window, int32_t id, int32_t check);

/* Native menu handles (Windows); counters and no-ops elsewhere. */
/// Accepted for keyboard shortcuts; the message loop does not use them.
/// @param flags Win32 accelerator flags
/// @param key the key
/// @param command the command identifier
/// @return Windows: a one-entry accelerator table; Linux: null.
/// @bad Windows: null for a window not open.
/// @example win, 0, 'O', 101
void* ADDACCELERATOR(int32_t window, int32_t flags, int32_t key, int32_t command);
/// Makes a native menu: a popup when `popup` is non-zero, else a bar.
/// @param popup non-zero: a popup menu
/// @return Windows: the menu's handle; Linux: 1, 2, 3, ... (no menu is made).
/// @example intptr_t menu = CREATEMENU(1);
intptr_t CREATEMENU(int32_t popup);
/// Appends an item to a native menu with Win32 menu flags.
/// @param menu a menu from `CREATEMENU`
/// @param flags Win32 menu flags
/// @param id the item's identifier
/// @differs Linux: no effect.
/// @example menu, "&Quit", 0, 199
void APPENDMENU(intptr_t menu, const char* text, int32_t flags, int32_t id);
/// Inserts an item into a native menu at `position`.
/// @param menu a menu from `CREATEMENU`
/// @param position where the item goes
/// @param flags Win32 menu flags
/// @param id the item's identifier
/// @differs Linux: no effect.
/// @example menu, 0, "&New", 0, 100
void INSERTMENU(intptr_t menu, int32_t position, const char* text, int32_t flags, int32_t id);

#ifdef __cplusplus
}
#endif

#endif
