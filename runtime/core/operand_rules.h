// Operands a program may pass either as a number or as an address: control
// ids, texts and int32 arrays. Each is probed with the readability check
// before it is read, so a number is never dereferenced on a guess.
#pragma once

#include <cstddef>
#include <cstdint>

// Values up to this are always numbers: the lowest 64 KiB of an address
// space are never mapped on either system.
inline constexpr uintptr_t kHvxLargestNumberOperand = 65535;

// 1 to 65535 and negative values are the id, 0 is -1; any other value is
// the address of an int32 id when those four bytes are readable, else its
// low 32 bits are the id.
int32_t hvx_operand_id(intptr_t operand);

// The address of a string variable when it is pointer-aligned and its eight
// bytes are readable and hold a non-null user-space address at which a whole
// NUL-terminated string is readable: that string. Otherwise the text itself
// when its whole string is readable; null (no text) when it is not.
const char* hvx_operand_text(uintptr_t operand);

// value as a text when it is readable as one, else data as a text, else "".
const char* hvx_operand_text_or(intptr_t value, const char* data);

// Copies count int32 values from the address in operand; false, with values
// undefined, when operand is a number or any of the bytes is unreadable.
bool hvx_operand_int32s(intptr_t operand, int32_t* values, std::size_t count);

// The size of a receiving buffer given as a number: 0 (and a value above
// the numbers, which may well be an address) stands for fallback; a
// negative size allows nothing to be written.
std::size_t hvx_operand_buffer_size(intptr_t value, std::size_t fallback);
