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
/// The one static empty string, returned where a string function has no result to give.
/// @example if (result == hvx_empty_str) { /* no result */ }
extern const char hvx_empty_str[];

/* Slices (slice pool; hvx_mid_string: one buffer overwritten by each call). */
/// LEFT$: the first `count` bytes of the text (at most 4095).
/// @param count number of bytes
/// @return The slice, in a pool of 16 slots.
/// @bad "" for null text or a count of 0 or less.
/// @example const char* s = hvx_left("HELLO", 2); /* "HE" */
const char* hvx_left(const char* text, int32_t count);
/// RIGHT$: the last `count` bytes of the text (at most 4095).
/// @param count number of bytes
/// @return The slice, in a pool of 16 slots.
/// @bad "" for null text or a count of 0 or less.
/// @example const char* s = hvx_right("HELLO", 3); /* "LLO" */
const char* hvx_right(const char* text, int32_t count);
/// MID$: `count` bytes from 1-based position `start`; a count of 0 or less, or past the end, takes the rest (at most 4095 bytes).
/// @param start 1-based position of the first byte
/// @param count number of bytes; 0 or less: the rest
/// @return The slice, in a pool of 16 slots.
/// @bad "" for null text, a start of 0 or less or past the end.
/// @example const char* s = hvx_mid("HELLO", 2, 0); /* "ELLO" */
const char* hvx_mid(const char* text, int32_t start, int32_t count);
/// MID$ with the other counting: a start below 1 counts as 1, a count of 0 gives "", a negative count the rest (at most 4095 bytes).
/// @param start 1-based position; below 1 counts as 1
/// @param count number of bytes; negative: the rest
/// @return The slice, in one buffer overwritten by each call.
/// @bad "" for null text or a start past the end.
/// @example const char* s = hvx_mid_string("HELLO", 0, 2); /* "HE" */
const char* hvx_mid_string(const char* text, int32_t start, int32_t count);
/// LTRIM$: the text without its leading white space (at most 511 bytes).
/// @return The text, in a pool of 4 slots.
/// @bad Null text: `hvx_empty_str`.
/// @example const char* s = hvx_ltrim(hvx_str(42.0, 0));
const char* hvx_ltrim(const char* text);

/* Lengths and tests. */
/// LEN: the text's length in bytes, counting at most 16384.
/// @return The length; a longer text reports 16384.
/// @bad Null text: 0.
/// @example int64_t n = hvx_len("HELLO"); /* 5 */
int64_t hvx_len(const char* text); /* counts at most 16384 bytes */
/// The text's full length in bytes, without a cap.
/// @return The length.
/// @bad Null text: 0.
/// @example int64_t n = BASELEN(text);
int64_t BASELEN(const char* text);
/// Whether a text is empty.
/// @return 1 for null or "", else 0.
/// @example int32_t empty = hvx_cstr_is_empty(name);
int32_t hvx_cstr_is_empty(const char* text);
/// ASC: the first byte of the text.
/// @return 0..255.
/// @bad 0 for null or "".
/// @example int32_t code = hvx_asc("A"); /* 65 */
int32_t hvx_asc(const char* text);
/// INSTR: where the pattern first occurs in the text.
/// @param pattern the text searched for
/// @return The 1-based position; 0 when not found.
/// @bad 0 for null text, null pattern or "" pattern.
/// @example int32_t at = instr("abcabc", "c"); /* 3 */
int32_t instr(const char* text, const char* pattern);
/// INSTR from a start position.
/// @param pattern the text searched for
/// @param start 1-based position to search from; 0 or less counts as 1
/// @return The 1-based position; 0 when not found or the text is shorter than `start`.
/// @bad 0 for null text or pattern, or "" pattern.
/// @example int32_t at = instr_start("abcabc", "abc", 2); /* 4 */
int32_t instr_start(const char* text, const char* pattern, int32_t start);

/* Copies and concatenation; hvx_str_dup always copies to the heap. */
/// A copy of the text on the heap, which the library never frees.
/// @return The copy.
/// @bad Null copies as ""; `hvx_empty_str` when memory is exhausted.
/// @example const char* kept = hvx_str_dup(hvx_left(name, 3));
const char* hvx_str_dup(const char* text);
/// Concatenation: left then right. The result is never written over either argument, so results can be chained.
/// @param left the first text; null counts as ""
/// @param right the second text; null counts as ""
/// @return Up to 65535 bytes: a pool of 64 slots; up to 524287: a pool of 16 slots of 512 KiB; longer: a heap block never freed.
/// @bad Memory exhausted for a long result: `hvx_empty_str` and a line "hvx_append: memory allocation failed" on standard error.
/// @example const char* s = hvx_append(hvx_append("Score: ", hvx_str(10, 0)), "!");
const char* hvx_append(const char* left, const char* right);

/* Numbers and text. */
/// STR$: the number as fixed-point text with `decimals` decimals (no leading blank, no exponent; at most 63 bytes).
/// @param number the number
/// @param decimals decimals after the point; 0 or less: none
/// @return The text, in a pool of 32 slots.
/// @example const char* s = hvx_str(3.14159, 2); /* "3.14" */
const char* hvx_str(double number, int32_t decimals);
/// CHR$: a one-byte text of the code's low byte.
/// @param code the byte, 0..255
/// @return The text, in a pool of 32 slots; "" for code 0.
/// @example const char* s = hvx_chr(65); /* "A" */
const char* hvx_chr(int32_t code);
/// VAL: the number at the start of the text (white space, sign, decimals, exponent as C's strtod reads them).
/// @return The number.
/// @bad 0 for null text or one that does not start with a number.
/// @example double v = VAL("  12.5kg"); /* 12.5 */
double VAL(const char* text);
/// The value's digits in a base (lower-case letters above 9).
/// @param value the unsigned value
/// @param base 2..16
/// @return The digits, in one buffer overwritten by each call.
/// @bad Null for a base outside 2..16.
/// @example const char* hex = baseconv(255, 16); /* "ff" */
const char* baseconv(uint32_t value, int32_t base); /* null for a bad base */

/* Memory helpers. */
/// A zero-filled heap block of count × size bytes, freed with `hvx_delete`.
/// @param count number of elements
/// @param size bytes per element; 0 or less counts as 1
/// @return The block.
/// @bad Null for a count of 0 or less, a total above 16 MiB, or no memory.
/// @example int32_t* scores = NEW(10, sizeof(int32_t));
void* NEW(int32_t count, int32_t size);
/// Frees a block from `NEW`, `hvx_str_dup` or another heap result.
/// @param block the block
/// @bad Null: nothing.
/// @example scores
void hvx_delete(void* block);
/// An uninitialised heap block of `size` bytes, freed with `hvx_freemem`.
/// @param size bytes
/// @return The block.
/// @bad Null when memory is exhausted.
/// @example void* block = hvx_allocmem(1024);
void* hvx_allocmem(uint64_t size);
/// Frees a block from `hvx_allocmem`.
/// @param block the block
/// @bad Null: nothing.
/// @example block
void hvx_freemem(void* block);
/// Accepted for compiled programs; answers 0.
/// @param ignored not read
/// @return 0.
/// @example int32_t n = hvx_sizeof(item);
int32_t hvx_sizeof(const void* ignored);
/// Accepted for compiled programs; answers 0.
/// @param ignored not read
/// @return 0.
/// @example int32_t ref = ISREF(item);
int32_t ISREF(const void* ignored);

#ifdef _WIN32
/* Slot selection of each pool: the next slot, advancing the counter. */
/// The next slot of the slice pool (`hvx_left`, `hvx_right`, `hvx_mid`), advancing its counter.
/// @return A 4096-byte slot.
/// @example char* slot = hvx_slice_pool_slot();
char* hvx_slice_pool_slot(void);
/// The next slot of the append pool, advancing its counter.
/// @return A 65536-byte slot.
/// @example char* slot = hvx_append_pool_slot();
char* hvx_append_pool_slot(void);
/// The next slot of the large append pool, advancing its counter.
/// @return A 524288-byte slot.
/// @example char* slot = hvx_append_pool_lg_slot();
char* hvx_append_pool_lg_slot(void);
/// The next slot of the number pool (`hvx_str`, `hvx_chr`), advancing its counter.
/// @return A 64-byte slot.
/// @example char* slot = hvx_str_pool_slot();
char* hvx_str_pool_slot(void);
/// The next slot of the `hvx_ltrim` pool, advancing its counter.
/// @return A 512-byte slot.
/// @example char* slot = hvx_ltrim_pool_slot();
char* hvx_ltrim_pool_slot(void);
#else
/* Linux build only. SPACE$, STRING$ and REPLACE$ return heap strings. */
/// UCASE$: the text in upper case (the current locale's rules), at most 511 bytes.
/// @return The text, in a pool of 4 slots.
/// @bad Null counts as "".
/// @example const char* s = UCASE$("hello");
const char* UCASE$(const char* text);
/// PRINT USING for an integer: "###" pads with blanks to the number of "#", "0##" with zeros to the number of "#" (at most 88); any other picture prints the number plainly. A wider number is printed whole.
/// @param picture the picture
/// @param value the number
/// @return The text, in a pool of 4 slots.
/// @bad Null picture: the number plainly.
/// @example const char* s = USING("0##", 7); /* "07" */
const char* USING(const char* picture, int32_t value);
/// SPACE$: `count` blanks as a new heap string, never freed by the library.
/// @return The text; "" for a count below 1.
/// @bad Null when memory is exhausted.
/// @example const char* pad = SPACE$(4);
const char* SPACE$(int32_t count);
/// STRING$: `count` copies of the text's first byte as a new heap string, never freed by the library.
/// @param text its first byte is repeated; null or "": a blank
/// @return The text; "" for a count below 1.
/// @bad Null when memory is exhausted.
/// @example const char* line = STRING$(10, "-");
const char* STRING$(int32_t count, const char* text);
/* replacement is the text itself or the address of a string variable. */
/// Replaces `count` bytes at 1-based `start` of a string variable by `replacement` (any length): the variable gets a new heap string, which it also returns; the old text is not freed.
/// @param variable address of the program's string variable
/// @param start 1-based position; past the end appends
/// @param count bytes replaced; negative counts as 0
/// @param replacement the new text, or the address of a string variable holding it
/// @return The variable's new text.
/// @bad Null variable: null. Memory exhausted: the old text, unchanged.
/// @example const char* word = "HELLO";
/// REPLACE$(&word, 2, 3, "ipp"); /* word is "HippO" */
const char* REPLACE$(const char** variable, int32_t start, int32_t count,
                     const void* replacement);
#endif

#ifdef __cplusplus
}
#endif

#endif
