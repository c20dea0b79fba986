// Opening program windows as this system makes them: the position it
// chooses, the class, style and owner, and the icons.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <halvex/program.h>
#include <halvex/window.h>

#include "core/program_state.h"
#include "support/taken_text.h"
#include "support/handler_log.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using hvxtest::win32::ProgramWindow;

using hvxtest::take;

TEST(WindowOpen, SystemChoosesThePositionForMinusOne) {
  ProgramWindow probe;  // occupies the default position's first slot
  int32_t handle = hvx_openwindow(-1, -1, 640, 480, 0, 0, "default", nullptr);
  HWND window = static_cast<HWND>(hvx_lookup_window_platform(handle));
  RECT outer{};
  ASSERT_TRUE(GetWindowRect(window, &outer));
  EXPECT_FALSE(outer.left == -1 && outer.top == -1);
  EXPECT_GT(outer.left, -100);  // not at the far-off CW_USEDEFAULT value either
  EXPECT_LT(outer.left, GetSystemMetrics(SM_CXSCREEN));
}

TEST(WindowOpen, UsesTheOneClassAndTheOverlappedStyle) {
  ProgramWindow window(200, 100, nullptr, 0x8);
  char name[64] = {};
  GetClassNameA(window.hwnd(), name, sizeof name);
  EXPECT_STREQ(name, "HalvexWindowClass");
  LONG style = GetWindowLongA(window.hwnd(), GWL_STYLE);
  EXPECT_EQ(style & 0x02CF0000, 0x02CF0000);
  EXPECT_TRUE(GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  ProgramWindow plain(200, 100);
  EXPECT_FALSE(GetWindowLongA(plain.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST(WindowOpen, ParentBecomesTheOwner) {
  ProgramWindow parent;
  int32_t child = hvx_openwindow(10, 10, 100, 100, 0, parent.handle, "owned", nullptr);
  HWND owned = static_cast<HWND>(hvx_lookup_window_platform(child));
  EXPECT_EQ(GetWindow(owned, GW_OWNER), parent.hwnd());
}

TEST(WindowOpen, IconFromAMissingFileOrASmallNumberIsIgnored) {
  ProgramWindow window;
  EXPECT_EQ(take(SETICON(window.handle, "no-such-icon.ico")), "");
  EXPECT_EQ(take(SETICON(window.handle, reinterpret_cast<const char*>(uintptr_t{101}))), "");
  EXPECT_EQ(take(SETICON(window.handle, nullptr)), "");
  EXPECT_EQ(take(SETICON(window.handle, "")), "");
  EXPECT_EQ(SendMessageA(window.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
}

// A 16 x 16 icon file of one opaque colour.
std::string write_icon_file() {
  std::vector<unsigned char> file = {0, 0, 1, 0, 1, 0,                       // directory
                                     16, 16, 0, 0, 1, 0, 32, 0,              // entry
                                     0x68, 0x04, 0, 0, 22, 0, 0, 0};         // 1128 bytes at 22
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 16;
  header.biHeight = 32;  // colour and mask rows
  header.biPlanes = 1;
  header.biBitCount = 32;
  auto* bytes = reinterpret_cast<const unsigned char*>(&header);
  file.insert(file.end(), bytes, bytes + sizeof header);
  for (int i = 0; i < 16 * 16; ++i) file.insert(file.end(), {0x40, 0x80, 0xC0, 0xFF});
  file.insert(file.end(), 16 * 4, 0);  // AND mask: all opaque
  char directory[MAX_PATH];
  GetTempPathA(MAX_PATH, directory);
  std::string path = std::string(directory) + "hvx_window_icon_test.ico";
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);
  return path;
}

TEST(WindowOpen, IconFileBecomesTheSmallAndTheBigIcon) {
  ProgramWindow window;
  std::string path = write_icon_file();
  EXPECT_EQ(take(SETICON(window.handle, path.c_str())), "");
  LRESULT big = SendMessageA(window.hwnd(), WM_GETICON, ICON_BIG, 0);
  LRESULT small = SendMessageA(window.hwnd(), WM_GETICON, ICON_SMALL, 0);
  EXPECT_NE(big, 0);
  EXPECT_EQ(small, big);
  std::remove(path.c_str());
}

// An address that is not a readable string is ignored instead of read.
TEST(WindowOpen, IconFromAnUnreadableAddressIsIgnored) {
  ProgramWindow window;
  void* reserved = VirtualAlloc(nullptr, 65536, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_NE(reserved, nullptr);
  EXPECT_EQ(take(SETICON(window.handle, static_cast<const char*>(reserved))), "");
  EXPECT_EQ(SendMessageA(window.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
  VirtualFree(reserved, 0, MEM_RELEASE);
}

}  // namespace
