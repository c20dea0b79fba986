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

/// A new empty list.
/// @return The list (its header node).
/// @bad Null when memory is exhausted.
/// @example void* list = ListCreate();
void* ListCreate(void);
/* Both return data, or null when no node could be made. */
/// Appends data at the end of the list.
/// @param data the data pointer to keep (usually a block from `NEW`)
/// @return `data`; null when no node could be made (the data is then freed).
/// @bad Null list: `data`, nothing added.
/// @example ListAdd(list, item);
void* ListAdd(void* list, void* data);
/// Inserts data at the front of the list.
/// @param data the data pointer to keep
/// @return `data`; null when no node could be made (the data is then freed).
/// @bad Null list: `data`, nothing added.
/// @example ListAddHead(list, item);
void* ListAddHead(void* list, void* data);
/// The first position of the list, to start a walk.
/// @return The position; null for an empty list.
/// @bad Null list: null.
/// @example void* node = ListGetFirst(list);
void* ListGetFirst(void* list);
/// The position after this one.
/// @return The next position; null at the end.
/// @bad Null position: null.
/// @example node = ListGetNext(node);
void* ListGetNext(void* position);
/// The data at a position.
/// @return The data pointer.
/// @bad Null position: null.
/// @example void* item = ListGetData(node);
void* ListGetData(void* position);
/* The position that followed the removed one, for a walk to go on. */
/// Removes the entry at a position, freeing its data with `hvx_delete` when asked.
/// @return The position that followed the removed one, so that a walk can go on; null at the end.
/// @bad Null position: null.
/// @example node = ListRemove(node, 1);
void* ListRemove(void* position, int32_t free_data);
/* Empties the list, which stays usable; returns the list. */
/// Removes every entry, freeing their data with `hvx_delete` when asked; the list stays usable.
/// @return The list.
/// @bad Null list: null.
/// @example ListRemoveAll(list, 1);
void* ListRemoveAll(void* list, int32_t free_data);

#ifdef __cplusplus
}
#endif

#endif
