/* DATA statements: named blocks of 32-bit integers registered by the
   program (the arrays stay the program's), selected by RESTORE and read
   one value after another by READ. */
#ifndef HALVEX_DATA_H
#define HALVEX_DATA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

void hvx_init_data_system(void);
/* Registers, or replaces and rewinds, the block of that name (64 at most). */
void hvx_register_int_data(const char* name, const int32_t* values, int32_t count);
void hvx_init_data_block(const char* name);
void hvx_add_data_int(int32_t value);        /* does nothing */
void hvx_add_data_string(const char* text);  /* does nothing */
/* Selects and rewinds a block; null selects the first. */
void hvx_restore_data(const char* name);
/* The next value into a target of 1, 2 or 4 bytes; 0 past the end. A known
   name selects its block first without rewinding it. */
void hvx_getdata_to(const char* name, void* target, int32_t size);
void hvx_getdata_int(int32_t* target);
void hvx_getdata(int32_t* target);
void hvx_getdata_string(const char** target); /* always "" */
/* Forgets every block; the number of blocks forgotten. */
int32_t hvx_cleanup_data_system(void);
void hvx_init_test_data(void);

#ifdef __cplusplus
}
#endif

#endif
