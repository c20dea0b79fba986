/* Files: sequential and record access through handles the library issues.
   A handle is never reused: after its close, and for any value the library
   never issued, every operation does nothing (reads report end of file). */
#ifndef HALVEX_FILES_H
#define HALVEX_FILES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 0 with the handle stored into *variable; -1 (variable unchanged). Paths
   may use "\" or "/"; streams are binary; "w" and "a" are unbuffered. */
/// OPEN: opens a file with an fopen mode (an upper-case first letter counts as lower case; null: "r") and stores its handle into the program's file variable.
/// @param variable address of the program's file variable
/// @param mode fopen mode ("r", "w", "a", "r+b" ...); null: "r"
/// @return 0 on success; -1 on failure, with "hvx_openfile: cannot open '<path>' (<reason>)" on standard error.
/// @bad Null path: -1 without a message.
/// @example void* f;
/// if (hvx_openfile(&f, "scores.txt", "r") == 0) { /* ... */ }
int32_t hvx_openfile(void** variable, const char* path, const char* mode);
/// CLOSE: writes out what is buffered and closes the file; the handle does nothing afterwards.
/// @bad Unknown or closed handle: nothing.
/// @example f
void hvx_closefile(void* file);

/* At most length - 1 bytes, then a NUL: 0 when a byte arrived, else 1. */
/// Reads up to length - 1 bytes into the buffer and ends them with a NUL.
/// @param buffer receives the bytes and a NUL
/// @param length the buffer's size in bytes
/// @return 0 when a byte arrived, else 1.
/// @bad 1 for an unknown handle, a null buffer or a length of 0 or less.
/// @example char buffer[128];
/// int32_t none = hvx_read(f, buffer, sizeof buffer);
int32_t hvx_read(void* file, char* buffer, int32_t length);
/* One line of at most 127 bytes as a decimal number: the bytes read. */
/// INPUT# of a number: reads one line (at most 127 bytes; a CR ends it, and a LF after it reads as an empty line) and stores its decimal value.
/// @param value receives the number (untouched at end of file)
/// @return The bytes read; 0 for an empty line or at end of file.
/// @bad Unknown handle: 0.
/// @example int32_t n;
/// hvx_read_line_int(f, &n);
int32_t hvx_read_line_int(void* file, int32_t* value);
/* The next line as a heap string (cut at 65535 bytes); null at the end. */
/// LINE INPUT#: the next line without its line end (LF, CR LF or CR), cut at 65535 bytes (the rest comes next).
/// @return A heap string the library never frees; null at end of file.
/// @bad Unknown handle: null.
/// @example const char* line;
/// while ((line = hvx_read_line_str(f)) != NULL) hvx_print("%s\n", line);
const char* hvx_read_line_str(void* file);
/* Writes at most 64000 bytes; returns data (null for no file or data). */
/// Writes bytes to the file as they are; more than 64000 bytes are cut with a WARNING line on standard error.
/// @param data the bytes
/// @param length number of bytes
/// @return `data`.
/// @bad Null for an unknown handle or null data.
/// @example __write(f, "line\n", 5);
void* __write(void* file, const void* data, uint64_t length);
/// EOF: whether a read has hit the end of the file.
/// @return 1 at the end, else 0.
/// @bad 1 for an unknown handle.
/// @example while (!hvx_eof(f)) { /* ... */ }
int32_t hvx_eof(void* file);
/* The rest of the file, at most 63999 bytes and a NUL (buffer of 64000). */
/// Reads the rest of the file into a 64000-byte buffer: at most 63999 bytes and a NUL.
/// @param buffer at least 64000 bytes
/// @return `buffer`.
/// @bad Unknown handle: "" in the buffer.
/// @example static char whole[64000];
/// hvx_file_read(f, whole);
char* hvx_file_read(void* file, char* buffer);

/* Records numbered from 1 at byte (record - 1) * length. */
/// GET: reads record `record` (numbered from 1, at byte (record - 1) × length).
/// @param record record number from 1
/// @param buffer receives the record
/// @param length record length in bytes
/// @bad Unknown handle, null buffer, record or length of 0 or less: nothing.
/// @example GET(f, 3, &entry, sizeof entry);
void GET(void* file, int32_t record, void* buffer, int32_t length);
/// PUT: writes record `record` (numbered from 1, at byte (record - 1) × length).
/// @param record record number from 1
/// @param data the record
/// @param length record length in bytes
/// @bad Unknown handle, null data, record or length of 0 or less: nothing.
/// @differs Windows computes the offset in 32 bits.
/// @example PUT(f, 3, &entry, sizeof entry);
void PUT(void* file, int32_t record, const void* data, int32_t length);
/// The body of `GET` (write 0) and `PUT` (write non-zero).
/// @param record record number from 1
/// @param buffer the record
/// @param length record length in bytes
/// @param write non-zero writes, 0 reads
/// @bad As `GET` and `PUT`.
/// @example f, 3, &entry, sizeof entry, 1
void hvx_bfile_transfer(void* file, int32_t record, void* buffer, int32_t length, int32_t write);

#ifdef __cplusplus
}
#endif

#endif
