// Images, regions, modules and the small system functions, with each
// build's own answers.
#include <gtest/gtest.h>
#include <halvex/system.h>

#include <cstring>
#include <string>

#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>
// The library's own function, not the system headers' macro.
#undef ZeroMemory
// Exercises the library's image, region, module and small system calls, with separate expectations
// for Windows and for other platforms. The Windows branch checks results against real Win32
// objects, while the other branch expects fixed answers such as null regions and white system
// colours. The image tests build a bitmap in memory, write it into a TempFolder, load it by path
// and look at the number returned. Later numbers are compared with the first one a test obtains,
// so a test does not depend on what was loaded before it.
extern "C" void ZeroMemory(void* address, int32_t count);
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
int32_t load_image(const char* path) { return hvx_loadimage(path, 0); }
#else
int32_t load_image(const char* path) { return hvx_loadimage(path); }
#endif

// A 24-bit bitmap file of width x height grey pixels.
std::string bitmap_file(int width, int height) {
  // Each bitmap row is padded to a multiple of 4 bytes: width 3 needs 9 bytes and takes 12, so a 3
  // x 2 picture has 24 bytes of pixel data.
  const int row = (width * 3 + 3) / 4 * 4;
  const int pixels = row * height;
  // 54 is the 14-byte file header plus the 40-byte info header. Whatever put does not overwrite
  // stays 0x80, which makes the pixels grey.
  std::string bytes(54 + pixels, '\x80');
  // Stores the low byte first, as the bitmap format requires, whatever the byte order of the
  // machine.
  auto put = [&bytes](int at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<uint32_t>(bytes.size()), 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(30, 0, 4);
  put(34, static_cast<uint32_t>(pixels), 4);
  put(38, 2835, 4);
  put(42, 2835, 4);
  put(46, 0, 4);
  put(50, 0, 4);
  return bytes;
}

TEST(Images, LoadTakesTheNextNumbersAndGivesTheirSize) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("picture.bmp");
  hvxtest::write_bytes(path, bitmap_file(3, 2));
  const int32_t first = load_image(path.c_str());
  ASSERT_GT(first, 0);
  // Loading the same path again gives a second number instead of reusing the first.
  EXPECT_EQ(load_image(path.c_str()), first + 1);
  int32_t width = -1, height = -1;
  GETBITMAPSIZE(first, &width, &height);
#ifdef _WIN32
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
#else
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
#endif
  int32_t same_width = -1, same_height = -1;
  hvx_image_get_size(first + 1, &same_width, &same_height);
  EXPECT_EQ(same_width, width);
  EXPECT_EQ(same_height, height);
}

TEST(Images, UnusablePathsGiveZero) {
  EXPECT_EQ(load_image(nullptr), 0);
  EXPECT_EQ(load_image(""), 0);
  // Small integers cast to pointers, as Win32 does for resource ids, have no string behind them,
  // so they have to be turned down before anything is read through them.
  EXPECT_EQ(load_image(reinterpret_cast<const char*>(uintptr_t{101})), 0);
  EXPECT_EQ(load_image(reinterpret_cast<const char*>(uintptr_t{0xFFFF})), 0);
}

#ifdef _WIN32
TEST(Images, AFileThatDoesNotLoadTakesNoNumber) {
  hvxtest::TempFolder temp;
  const std::string good = temp.file("good.bmp");
  hvxtest::write_bytes(good, bitmap_file(4, 4));
  const std::string bad = temp.file("bad.bmp");
  hvxtest::write_bytes(bad, "not a bitmap");
  const int32_t first = load_image(good.c_str());
  ASSERT_GT(first, 0);
  EXPECT_EQ(load_image(bad.c_str()), 0);
  EXPECT_EQ(load_image(temp.file("missing.bmp").c_str()), 0);
  // Two failed loads lie between the good ones, yet the number is still first + 1: a failure must
  // not use one up.
  EXPECT_EQ(load_image(good.c_str()), first + 1);
}

TEST(Regions, CopyIsANewEqualRegionAndDeleteReleasesIt) {
  HRGN region = CreateRectRgn(1, 2, 30, 40);
  auto* copy = static_cast<HRGN>(COPYRGN(region));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, region);
  EXPECT_TRUE(EqualRgn(copy, region));
  DELETERGN(copy);
  // GetObjectType gives 0 for a handle that no longer names an object, which is how the release
  // becomes visible.
  EXPECT_EQ(GetObjectType(copy), 0u);
  DeleteObject(region);
  EXPECT_EQ(COPYRGN(nullptr), nullptr);
  DELETERGN(nullptr);
}

// A module nothing else in the process loads, so its count is ours.
TEST(Modules, FreelibReleasesOneReferenceOfALoadedModule) {
  ASSERT_EQ(GetModuleHandleA("pdh.dll"), nullptr);
  // Two loads bring the count to 2, so the first FREELIB must leave the module in place and the
  // second must unload it.
  ASSERT_NE(LoadLibraryA("pdh.dll"), nullptr);
  ASSERT_NE(LoadLibraryA("pdh.dll"), nullptr);
  FREELIB("pdh.dll");
  EXPECT_NE(GetModuleHandleA("pdh.dll"), nullptr);
  FREELIB("pdh.dll");
  EXPECT_EQ(GetModuleHandleA("pdh.dll"), nullptr);
  FREELIB("halvex-not-loaded.dll");
  FREELIB(nullptr);
  EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
}

TEST(System, OswaitIsMinusOne) { EXPECT_EQ(oswait(), -1); }
#else
TEST(Regions, AndModulesAreNeutral) {
  int region = 0;
  EXPECT_EQ(COPYRGN(&region), nullptr);
  DELETERGN(&region);
  FREELIB("libc.so.6");
}

TEST(System, GetSysColorIsWhite) {
  EXPECT_EQ(GetSysColor(5), 0xFFFFFFu);
  EXPECT_EQ(GetSysColor(-1), 0xFFFFFFu);
}

TEST(System, OswaitWaitsForAChild) {
  // Without children there is nothing to wait for. This holds only while no earlier test leaves a
  // child unreaped.
  EXPECT_EQ(oswait(), -1);
  const pid_t child = fork();
  // _exit ends the child at once, without running the test program's exit handlers or flushing
  // output buffers copied by fork.
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  EXPECT_EQ(oswait(), child);
}
#endif

TEST(System, ResourceLengthOfAnAbsentResourceIsZero) {
  EXPECT_EQ(GETRESOURCELENGTH("HALVEX_NO_SUCH", reinterpret_cast<const char*>(uintptr_t{10})), 0);
  EXPECT_EQ(GETRESOURCELENGTH(reinterpret_cast<const char*>(uintptr_t{77}),
                              reinterpret_cast<const char*>(uintptr_t{10})),
            0);
}

TEST(System, ZeroMemoryFillsOnlyAPositiveCount) {
  char bytes[6] = "abcde";
  ZeroMemory(bytes, 3);
  // Six bytes are compared, so the untouched "de" and its terminator are checked along with the
  // three zeros.
  EXPECT_EQ(std::memcmp(bytes, "\0\0\0de", 6), 0);
  std::memcpy(bytes, "abcde", 6);
  ZeroMemory(bytes, 0);
  ZeroMemory(bytes, -1);
  ZeroMemory(nullptr, 4);
  EXPECT_STREQ(bytes, "abcde");
}

TEST(System, PlaceholdersAnswerZeroAndIgnoreTheRest) {
  EXPECT_EQ(GETEXCEPTIONCODE(), 0);
  EXPECT_EQ(GETEXCEPTIONINFORMATION(), nullptr);
  EXPECT_EQ(func(), 0);
  EXPECT_EQ(hvx_rgnfrombitmap(1234), 0);
  SETCURSOR(1);
  SETTYPE(2);
  hvx_setbuttonrgn(1, 2, 3);
  hvx_setbuttonbitmaps(1, 2, 3, 4);
  hvx_sethtcolor(1, 2, 0xFF00FF);
}

}  // namespace
