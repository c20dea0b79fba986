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
int32_t hvx_openfile(void** variable, const char* path, const char* mode);
void hvx_closefile(void* file);

/* At most length - 1 bytes, then a NUL: 0 when a byte arrived, else 1. */
int32_t hvx_read(void* file, char* buffer, int32_t length);
/* One line of at most 127 bytes as a decimal number: the bytes read. */
int32_t hvx_read_line_int(void* file, int32_t* value);
/* The next line as a heap string (cut at 65535 bytes); null at the end. */
const char* hvx_read_line_str(void* file);
/* Writes at most 64000 bytes; returns data (null for no file or data). */
void* __write(void* file, const void* data, uint64_t length);
int32_t hvx_eof(void* file);
/* The rest of the file, at most 63999 bytes and a NUL (buffer of 64000). */
char* hvx_file_read(void* file, char* buffer);

/* Records numbered from 1 at byte (record - 1) * length. */
void GET(void* file, int32_t record, void* buffer, int32_t length);
void PUT(void* file, int32_t record, const void* data, int32_t length);
void hvx_bfile_transfer(void* file, int32_t record, void* buffer, int32_t length, int32_t write);

#ifdef __cplusplus
}
#endif

#endif
