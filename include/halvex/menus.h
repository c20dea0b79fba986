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
void* hvx_beginmenu(int32_t window);
void hvx_menutitle(const char* title);
void hvx_menuitem(const char* text, int32_t flags, int32_t id);
void hvx_separator(void);
/* Nests a drop-down; items inside it are check items. Returns "". */
const char* hvx_beginpopup(const char* title);
void hvx_endpopup(void);
void hvx_endmenu(void);
void hvx_begininsertmenu(int32_t window, int32_t position);

/* `item` is an identifier below 65536 (or negative), else the address of
 * its decimal text when a whole string is readable there, else the low 32
 * bits of the value. Returns a newly allocated "". */
char* ENABLEMENUITEM(int32_t window, intptr_t item, int32_t enable);
/* The bar's drop-down at 0-based `position`. */
void ENABLEMENU(int32_t window, int32_t position, int32_t enable);
/* Returns a newly allocated "". */
char* CHECKMENUITEM(int32_t window, int32_t id, int32_t check);

/* Native menu handles (Windows); counters and no-ops elsewhere. */
void* ADDACCELERATOR(int32_t window, int32_t flags, int32_t key, int32_t command);
intptr_t CREATEMENU(int32_t popup);
void APPENDMENU(intptr_t menu, const char* text, int32_t flags, int32_t id);
void INSERTMENU(intptr_t menu, int32_t position, const char* text, int32_t flags, int32_t id);

#ifdef __cplusplus
}
#endif

#endif
