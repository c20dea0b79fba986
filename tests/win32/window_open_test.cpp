// Opening program windows: class, style, client size, caption, the create
// call and the table limit.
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
#include "support/win32_handler_log.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using hvxtest::win32::ProgramWindow;

using hvxtest::take;

// A left or top of -1 leaves the position to the system; flag 0x8 asks for a topmost window.
struct ClientCase {
  int32_t left, top, width, height;
  uint32_t flags;
};

void PrintTo(const ClientCase& c, std::ostream* out) {
  *out << c.left << "," << c.top << " " << c.width << "x" << c.height << " flags " << c.flags;
}

class ClientArea : public ::testing::TestWithParam<ClientCase> {};

// The outer size is adjusted so that the program gets the client area it
// asked for, whatever the frame and position.
TEST_P(ClientArea, IsExactlyTheRequestedSize) {
  const ClientCase& c = GetParam();
  int32_t handle = hvx_openwindow(c.left, c.top, c.width, c.height, c.flags, 0, "size", nullptr);
  ASSERT_NE(handle, 0);
  // The lookup turns the program's integer handle into the native window, which the checks below
  // question directly.
  HWND window = static_cast<HWND>(hvx_lookup_window_platform(handle));
  RECT client{};
  ASSERT_TRUE(GetClientRect(window, &client));
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  EXPECT_EQ(client.right, c.width);
  EXPECT_EQ(client.bottom, c.height);
  EXPECT_TRUE(IsWindowVisible(window));
}

INSTANTIATE_TEST_SUITE_P(Windows, ClientArea,
                         ::testing::Values(ClientCase{-1, -1, 640, 480, 0},
                                           ClientCase{30, 40, 200, 150, 0},
                                           ClientCase{-1, 20, 480, 680, 0},
                                           ClientCase{10, 10, 300, 200, 0x8}),
                         [](const ::testing::TestParamInfo<ClientCase>& info) {
                           // Test names have to be unique and may hold only letters, digits and
                           // underscores, so the position is reduced to a word. The last case
                           // becomes 300x200_placed_topmost.
                           const ClientCase& c = info.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  (c.left == -1 ? "_default" : "_placed") +
                                  (c.flags & 0x8 ? "_topmost" : "");
                         });

TEST(WindowOpen, SystemChoosesThePositionForMinusOne) {
  ProgramWindow probe;  // occupies the default position's first slot
  int32_t handle = hvx_openwindow(-1, -1, 640, 480, 0, 0, "default", nullptr);
  HWND window = static_cast<HWND>(hvx_lookup_window_platform(handle));
  RECT outer{};
  ASSERT_TRUE(GetWindowRect(window, &outer));
  // If -1 were passed on as a plain coordinate, the window would sit at exactly -1, -1.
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
  // The mask requires these style bits and ignores others, such as the visible bit, that the
  // window may also carry.
  EXPECT_EQ(style & 0x02CF0000, 0x02CF0000);
  EXPECT_TRUE(GetWindowLongA(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  // A second window without flag 0x8 shows that topmost comes from the flag and not from the
  // class.
  ProgramWindow plain(200, 100);
  EXPECT_FALSE(GetWindowLongA(plain.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// An overlapped window that is created with a parent is owned by it rather than being its child,
// hence the query with GW_OWNER.
TEST(WindowOpen, ParentBecomesTheOwner) {
  ProgramWindow parent;
  int32_t child = hvx_openwindow(10, 10, 100, 100, 0, parent.handle, "owned", nullptr);
  HWND owned = static_cast<HWND>(hvx_lookup_window_platform(child));
  EXPECT_EQ(GetWindow(owned, GW_OWNER), parent.hwnd());
}

// Starts at -1, which is neither a handle nor 0, so a create call that never came can be told from
// one that saw an unassigned variable.
int32_t g_handle_seen_in_create = -1;
int32_t g_window_variable = 0;

// Copies the program's variable while the create call is still running; reading it after
// hvx_openwindow returns could not show when it was assigned.
int create_handler() {
  if (hvx_get_message() == HVX_MSG_CREATE) g_handle_seen_in_create = g_window_variable;
  return hvxtest::win32::recording_handler();
}

TEST(WindowOpen, CreateCallSeesTheAssignedHandle) {
  // The address has to be registered before the window opens, because the handle is stored through
  // it ahead of the create call.
  hvx_set_openwindow_assign_ptr(&g_window_variable);
  int32_t handle = hvx_openwindow(-1, -1, 200, 100, 0, 0, "create", create_handler);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(g_window_variable, handle);
  EXPECT_EQ(g_handle_seen_in_create, handle);
  EXPECT_EQ(hvxtest::win32::calls_with(HVX_MSG_CREATE), 1);
  EXPECT_EQ(hvx_get_message(), 0);
  EXPECT_EQ(g_main_window_handle, handle);
}

TEST(WindowOpen, CaptionDefaultsAndChanges) {
  int32_t untitled = hvx_openwindow(-1, -1, 200, 100, 0, 0, nullptr, nullptr);
  // A null caption selects the default text, while the empty caption further down is kept as it
  // is.
  EXPECT_EQ(take(GETCAPTION(untitled)), "Halvex Window");
  EXPECT_EQ(take(SETCAPTION(untitled, "Periodic table")), "");
  EXPECT_EQ(take(GETCAPTION(untitled)), "Periodic table");
  // Null is not treated as an empty text here: the caption set before stays in place.
  EXPECT_EQ(take(SETCAPTION(untitled, nullptr)), "");
  EXPECT_EQ(take(GETCAPTION(untitled)), "Periodic table");
  int32_t blank = hvx_openwindow(-1, -1, 200, 100, 0, 0, "", nullptr);
  EXPECT_EQ(take(GETCAPTION(blank)), "");
}

TEST(WindowOpen, TableHoldsTwoHundredFiftySixWindows) {
  // Handles are handed out in order from 1, so window i gets i + 1 and the last one is 256. This
  // relies on the table being empty when the test starts.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(hvx_openwindow(0, 0, 50, 50, 0, 0, "many", nullptr), i + 1);
  // Any value that is not a handle would do; finding 77 again shows that a failed open does not
  // write through the registered address.
  int32_t variable = 77;
  hvx_set_openwindow_assign_ptr(&variable);
  EXPECT_EQ(hvx_openwindow(0, 0, 50, 50, 0, 0, "one too many", nullptr), 0);
  EXPECT_EQ(variable, 77);
  // A full table must not leave a native window behind that no handle refers to, so the thread's
  // windows are searched by caption.
  EXPECT_EQ(hvxtest::win32::find_thread_window(GetCurrentThreadId(), nullptr, "one too many"),
            nullptr);
}

// Unknown, zero and closed handles make the window calls do nothing.
TEST(WindowOpen, BadHandlesAreIgnored) {
  int32_t closed = hvx_openwindow(0, 0, 50, 50, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  // The values cover no window, a negative number, one beyond the 256 table entries, and a handle
  // that was valid until its window closed.
  for (int32_t handle : {0, -3, 999, closed}) {
    EXPECT_EQ(take(GETCAPTION(handle)), "");
    EXPECT_EQ(take(SETCAPTION(handle, "x")), "");
    EXPECT_EQ(take(SETICON(handle, "missing.ico")), "");
    EXPECT_EQ(hvx_closewindow(handle), 0);
    hvx_rastermode(handle, 6);
    EXPECT_EQ(hvx_lookup_window_platform(handle), nullptr);
  }
}

TEST(WindowOpen, IconFromAMissingFileOrASmallNumberIsIgnored) {
  ProgramWindow window;
  EXPECT_EQ(take(SETICON(window.handle, "no-such-icon.ico")), "");
  // A small number in place of a string address is how Windows passes resource identifiers; it has
  // to be recognised before anything reads it as text.
  EXPECT_EQ(take(SETICON(window.handle, reinterpret_cast<const char*>(uintptr_t{101}))), "");
  EXPECT_EQ(take(SETICON(window.handle, nullptr)), "");
  EXPECT_EQ(take(SETICON(window.handle, "")), "");
  // A result of 0 means that none of the four calls has set an icon.
  EXPECT_EQ(SendMessageA(window.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
}

// A 16 x 16 icon file of one opaque colour.
std::string write_icon_file() {
  // The directory takes 6 bytes and its single entry 16, so the image starts at 22. Its length is
  // 40 bytes of header + 1024 of pixels + 64 of mask = 1128, stored low byte first as 0x68, 0x04.
  std::vector<unsigned char> file = {0, 0, 1, 0, 1, 0,                       // directory
                                     16, 16, 0, 0, 1, 0, 32, 0,              // entry
                                     0x68, 0x04, 0, 0, 22, 0, 0, 0};         // 1128 bytes at 22
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 16;
  // An icon's header counts both bitmaps, so the height is 16 + 16 although the picture is 16 rows
  // high.
  header.biHeight = 32;  // colour and mask rows
  header.biPlanes = 1;
  header.biBitCount = 32;
  auto* bytes = reinterpret_cast<const unsigned char*>(&header);
  file.insert(file.end(), bytes, bytes + sizeof header);
  // The bytes of a pixel run blue, green, red, alpha, and 0xFF makes it opaque.
  for (int i = 0; i < 16 * 16; ++i) file.insert(file.end(), {0x40, 0x80, 0xC0, 0xFF});
  // A mask row has one bit for each of 16 pixels, which is 2 bytes padded to 4, and there are 16
  // rows.
  file.insert(file.end(), 16 * 4, 0);  // AND mask: all opaque
  char directory[MAX_PATH];
  GetTempPathA(MAX_PATH, directory);
  // GetTempPathA ends its result with a backslash, so the file name can follow directly.
  std::string path = std::string(directory) + "hvx_window_icon_test.ico";
  // Binary mode is needed because text mode would expand every byte of value 10 and shift the
  // image data.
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
  // One icon is loaded and used for both sizes, so the two handles are equal and not merely both
  // set.
  EXPECT_EQ(small, big);
  std::remove(path.c_str());
}

// An address that is not a readable string is ignored instead of read.
TEST(WindowOpen, IconFromAnUnreadableAddressIsIgnored) {
  ProgramWindow window;
  // Reserved memory has an address but nothing behind it, so any attempt to read the string there
  // would fault.
  void* reserved = VirtualAlloc(nullptr, 65536, MEM_RESERVE, PAGE_NOACCESS);
  ASSERT_NE(reserved, nullptr);
  EXPECT_EQ(take(SETICON(window.handle, static_cast<const char*>(reserved))), "");
  EXPECT_EQ(SendMessageA(window.hwnd(), WM_GETICON, ICON_BIG, 0), 0);
  // MEM_RELEASE requires a size of 0 and gives back the whole reservation.
  VirtualFree(reserved, 0, MEM_RELEASE);
}

}  // namespace
