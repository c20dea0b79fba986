// Image files a Win32 test writes by hand: 24-bit BMPs and RGBA PNGs (stored,
// uncompressed deflate), in the temporary folder, removed with the object.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace hvxtest::screen2d {

// Pixels row by row from the top, 0xAARRGGBB.
struct Image {
  // Builds complete BMP and PNG files in memory from an Image and, through TempImage, puts them on
  // disk for as long as the object lives. Both encoders take rows from the top in 0xAARRGGBB and
  // rearrange them as their format demands. Nothing is compressed, so the PNG side needs just
  // block headers and two checksums. The vector must hold width * height pixels, because the
  // encoders index it without checking.
  int width, height;
  std::vector<uint32_t> pixels;
};

class TempImage {
 public:
  // The name is appended to the temporary folder as it is, so two live objects with the same name
  // share one file. A file that can't be opened is not reported here; it shows when the test loads
  // it.
  TempImage(const char* name, const std::vector<uint8_t>& bytes) {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    path_ = std::string(folder) + name;
    if (FILE* f = std::fopen(path_.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
  }
  ~TempImage() { DeleteFileA(path_.c_str()); }
  // A copy would delete the same file a second time, and the first deletion would take it from the
  // other object.
  TempImage(const TempImage&) = delete;
  TempImage& operator=(const TempImage&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// Lowest byte first, as BMP wants it: 54 becomes 36 00 00 00. PNG uses the big-endian form below.
inline void put32le(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void put32be(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline std::vector<uint8_t> bmp_bytes(const Image& image) {
  // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes and become (9 + 3) & ~3 =
  // 12.
  int row = (image.width * 3 + 3) & ~3;
  uint32_t data = static_cast<uint32_t>(row * image.height);
  std::vector<uint8_t> out = {'B', 'M'};
  // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
  put32le(out, 54 + data);
  put32le(out, 0);
  put32le(out, 54);
  put32le(out, 40);
  put32le(out, static_cast<uint32_t>(image.width));
  put32le(out, static_cast<uint32_t>(image.height));
  // Two 16-bit fields: one plane and 24 bits per pixel.
  out.insert(out.end(), {1, 0, 24, 0});
  put32le(out, 0);
  put32le(out, data);
  for (int i = 0; i < 4; ++i) put32le(out, 0);
  // A positive height means the bottom row is stored first. Pixels are written as B, G, R and the
  // alpha is dropped.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y * image.width + x)];
      out.insert(out.end(), {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8),
                             static_cast<uint8_t>(p >> 16)});
    }
    for (int pad = image.width * 3; pad < row; ++pad) out.push_back(0);
  }
  return out;
}

inline uint32_t crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void png_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  put32be(out, static_cast<uint32_t>(body.size()));
  // The checksum covers the type and the body but not the length, so it starts here.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put32be(out, crc32(out.data() + start, out.size() - start));
}

inline std::vector<uint8_t> png_bytes(const Image& image) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < image.height; ++y) {
    // Each PNG row begins with its filter type; 0 means the bytes are unfiltered.
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.pixels[static_cast<size_t>(y * image.width + x)];
      raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                             static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
    }
  }
  std::vector<uint8_t> z = {0x78, 0x01};
  // A stored block holds at most 65535 bytes, as its length has 16 bits. 70000 bytes become one
  // block of 65535 and a final one of 4465 with the flag 1. Empty input still needs a final block,
  // hence at == 0, and the break then ends the loop.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    size_t n = raw.size() - at > 65535 ? 65535 : raw.size() - at;
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.insert(z.end(), {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8),
                       static_cast<uint8_t>(~n), static_cast<uint8_t>(~n >> 8)});
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
    if (n == 0) break;
  }
  // Adler-32 of the uncompressed bytes, which closes the zlib stream in big-endian order.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32be(z, (b << 16) | a);
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put32be(header, static_cast<uint32_t>(image.width));
  put32be(header, static_cast<uint32_t>(image.height));
  // 8 bits per channel and colour type 6, which is RGBA; the zeros are compression, filter and no
  // interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  png_chunk(out, "IHDR", header);
  png_chunk(out, "IDAT", z);
  png_chunk(out, "IEND", {});
  return out;
}

// Left half `left`, right half `right`.
inline Image halves(int width, int height, uint32_t left, uint32_t right) {
  // With an odd width the right part gets the extra column: 5 gives 2 left and 3 right.
  Image image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.pixels.push_back(x < width / 2 ? left : right);
  return image;
}

}  // namespace hvxtest::screen2d
