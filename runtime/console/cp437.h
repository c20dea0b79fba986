// The upper half of code page 437, the box and block characters console
// programs print.
#pragma once

#include <cstddef>
#include <cstdint>

// Unicode code point of each byte 0x80..0xFF, indexed by byte - 0x80.
extern const uint16_t hvx_cp437_ucs[128];

// The UTF-8 form of a byte's code point in out (room for 3); its length.
std::size_t hvx_cp437_utf8(unsigned char byte, unsigned char* out);

// True when the text holds a byte from 0x80 up, the only bytes that differ.
bool hvx_cp437_has_high_bytes(const char* text, std::size_t length);

// HVX_CP437_UTF8, read at each use: "1..." asks for the translation, any
// other non-empty value refuses it, unset or empty leaves it to the back end.
enum class hvx_cp437_setting { unset, on, off };
hvx_cp437_setting hvx_cp437_translation_setting();
