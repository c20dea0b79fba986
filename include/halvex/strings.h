/* String values: NUL-terminated byte strings, null meaning "". Ordinary
   results live in rotating static pools and stay intact until their pool
   wraps; the heap results noted below are never freed by the library. */
#ifndef HALVEX_STRINGS_H
#define HALVEX_STRINGS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Returned where there is no result to give. */
extern const char hvx_empty_str[];

/* Slices (slice pool; hvx_mid_string: one buffer overwritten by each call). */
const char* hvx_left(const char* text, int32_t count);
const char* hvx_right(const char* text, int32_t count);
const char* hvx_mid(const char* text, int32_t start, int32_t count);
const char* hvx_mid_string(const char* text, int32_t start, int32_t count);
const char* hvx_ltrim(const char* text);

/* Lengths and tests. */
int64_t hvx_len(const char* text); /* counts at most 16384 bytes */
int64_t BASELEN(const char* text);
int32_t hvx_cstr_is_empty(const char* text);
int32_t hvx_asc(const char* text);
int32_t instr(const char* text, const char* pattern);
int32_t instr_start(const char* text, const char* pattern, int32_t start);

/* Copies and concatenation; hvx_str_dup always copies to the heap. */
const char* hvx_str_dup(const char* text);
const char* hvx_append(const char* left, const char* right);

/* Numbers and text. */
const char* hvx_str(double number, int32_t decimals);
const char* hvx_chr(int32_t code);
double VAL(const char* text);
const char* baseconv(uint32_t value, int32_t base); /* null for a bad base */

/* Memory helpers. */
void* NEW(int32_t count, int32_t size);
void hvx_delete(void* block);
void* hvx_allocmem(uint64_t size);
void hvx_freemem(void* block);
int32_t hvx_sizeof(const void* ignored);
int32_t ISREF(const void* ignored);

#ifdef _WIN32
/* Slot selection of each pool: the next slot, advancing the counter. */
char* hvx_slice_pool_slot(void);
char* hvx_append_pool_slot(void);
char* hvx_append_pool_lg_slot(void);
char* hvx_str_pool_slot(void);
char* hvx_ltrim_pool_slot(void);
#else
/* Linux build only. SPACE$, STRING$ and REPLACE$ return heap strings. */
const char* UCASE$(const char* text);
const char* USING(const char* picture, int32_t value);
const char* SPACE$(int32_t count);
const char* STRING$(int32_t count, const char* text);
/* replacement is the text itself or the address of a string variable. */
const char* REPLACE$(const char** variable, int32_t start, int32_t count,
                     const void* replacement);
#endif

#ifdef __cplusplus
}
#endif

#endif
