/* Doubly linked lists of untyped pointers. A list is its header node; a
   position is a node. The data stays the program's unless a removal is
   asked to free it with hvx_delete. The program frees an emptied list's
   header with hvx_delete. Where a list is asked for, anything else (a
   position, a block not made by ListCreate) is no list: the call does
   nothing, as with null. */
#ifndef HALVEX_LISTS_H
#define HALVEX_LISTS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void* ListCreate(void);
/* Both return data, or null when no node could be made. */
void* ListAdd(void* list, void* data);
void* ListAddHead(void* list, void* data);
void* ListGetFirst(void* list);
void* ListGetNext(void* position);
void* ListGetData(void* position);
/* The position that followed the removed one, for a walk to go on. */
void* ListRemove(void* position, int32_t free_data);
/* Empties the list, which stays usable; returns the list. */
void* ListRemoveAll(void* list, int32_t free_data);

#ifdef __cplusplus
}
#endif

#endif
