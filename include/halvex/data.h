/* DATA statements: named blocks of 32-bit integers registered by the
   program (the arrays stay the program's), selected by RESTORE and read
   one value after another by READ. */
#ifndef HALVEX_DATA_H
#define HALVEX_DATA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Forgets the DATA blocks without freeing their names (start of a program).
/// @example hvx_init_data_system();
void hvx_init_data_system(void);
/* Registers, or replaces and rewinds, the block of that name (64 at most). */
/// Registers a DATA block of integers under a name (case-sensitive); the array stays the program's. An existing name gets the new values and is rewound.
/// @param name the block's name
/// @param values the program's array of values
/// @param count number of values
/// @bad Null name or values, a negative count, or 64 blocks already: nothing.
/// @example static const int32_t levels[] = {10, 20, 30};
/// hvx_register_int_data("levels", levels, 3);
void hvx_register_int_data(const char* name, const int32_t* values, int32_t count);
/// Registers an empty DATA block under a name.
/// @param name the block's name
/// @bad As `hvx_register_int_data`.
/// @example "empty"
void hvx_init_data_block(const char* name);
/// Accepted for compiled programs; does nothing.
/// @param value ignored
/// @example 5
void hvx_add_data_int(int32_t value);        /* does nothing */
/// Accepted for compiled programs; does nothing.
/// @param text ignored
/// @example "five"
void hvx_add_data_string(const char* text);  /* does nothing */
/* Selects and rewinds a block; null selects the first. */
/// RESTORE: selects a block and rewinds it.
/// @param name the block's name; null: the first block
/// @bad An unknown name leaves no block selected (later reads give 0).
/// @example "levels"
void hvx_restore_data(const char* name);
/* The next value into a target of 1, 2 or 4 bytes; 0 past the end. A known
   name selects its block first without rewinding it. */
/// READ into a variable of 1, 2 or 4 bytes (truncated to its size); a known name first selects its block without rewinding it.
/// @param name a block to read from, or null for the selected one
/// @param target address of the variable
/// @param size the variable's size in bytes: 1, 2 or 4 (4 or more counts as 4)
/// @bad No block, past its end: 0 is stored. Null target or size of 0 or less: nothing.
/// @example int16_t level;
/// hvx_getdata_to(NULL, &level, sizeof level);
void hvx_getdata_to(const char* name, void* target, int32_t size);
/// READ of an integer from the selected block.
/// @param target address of the variable
/// @bad No block or past its end: 0. Null target: nothing.
/// @example int32_t level;
/// hvx_getdata_int(&level);
void hvx_getdata_int(int32_t* target);
/// Same as `hvx_getdata_int`.
/// @param target address of the variable
/// @bad No block or past its end: 0. Null target: nothing.
/// @example int32_t level;
/// hvx_getdata(&level);
void hvx_getdata(int32_t* target);
/// READ of a string: DATA holds integers only, so it always stores "".
/// @param target address of the string variable
/// @example const char* word;
/// hvx_getdata_string(&word);
void hvx_getdata_string(const char** target); /* always "" */
/* Forgets every block; the number of blocks forgotten. */
/// Forgets every block and frees their names.
/// @return The number of blocks forgotten.
/// @example int32_t forgotten = hvx_cleanup_data_system();
int32_t hvx_cleanup_data_system(void);
/// Registers two sample blocks: "test_data" (10, 20, 30) and "another_block" (100, 200, 300).
/// @example hvx_init_test_data();
void hvx_init_test_data(void);

#ifdef __cplusplus
}
#endif

#endif
