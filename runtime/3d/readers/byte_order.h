// Little-endian fields of the binary file formats, read from any alignment.
#pragma once

#include <cstdint>
#include <cstring>

inline uint16_t hvx3d_le16(const uint8_t* at) {
  return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

inline uint32_t hvx3d_le32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
         (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

inline float hvx3d_le_float(const uint8_t* at) {
  const uint32_t bits = hvx3d_le32(at);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
