// Control text: window text round trips, and .bmp names that turn statics
// and buttons into bitmap controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <halvex/controls.h>
#include <halvex/window.h>

#include "support/win32_control_fixture.h"
#include "support/win32_session.h"

namespace {

constexpr int32_t kStatic = 11;
constexpr int32_t kButton = 12;

// A 24-bit bottom-up BMP file of one colour (0x00RRGGBB).
std::string write_bmp(const char* name, int width, int height, uint32_t colour) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  std::string path = std::string(folder) + name;
  int row = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biSizeImage = static_cast<DWORD>(row * height);
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::vector<unsigned char> pixels(info.biSizeImage);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[y * row + x * 3];
      p[0] = colour & 0xFF;
      p[1] = (colour >> 8) & 0xFF;
      p[2] = (colour >> 16) & 0xFF;
    }
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  std::fclose(out);
  return path;
}

class ControlText : public hvxtest::win32::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(hvx_control(window_, 130, "label", 10, 10, 100, 40, 0, kStatic), kStatic);
    ASSERT_EQ(hvx_control(window_, 128, "button", 10, 60, 100, 40, 0x20, kButton), kButton);
  }
  LONG_PTR style(int32_t id) const { return GetWindowLongPtrA(control(id), GWL_STYLE); }
  std::string text(int32_t id) const {
    char* copy = GetControlText(window_, id);
    std::string result = copy ? copy : "(null)";
    std::free(copy);
    return result;
  }
};

// The edit holds "\r\n" line ends, so it shows the program's lines as rows;
// a rich edit shows them in the fixed-pitch font.
TEST_F(ControlText, MultiLineEditsHoldNativeLineEnds) {
  constexpr int32_t kLines = 14, kRich = 15;
  ASSERT_EQ(hvx_control(window_, 129, "a\nb", 150, 10, 200, 80, 4, kLines), kLines);
  ASSERT_EQ(hvx_control(window_, 136, "", 150, 100, 200, 80, 0, kRich), kRich);
  char native[32] = "";
  GetWindowTextA(control(kLines), native, sizeof native);
  EXPECT_STREQ(native, "a\r\nb") << "the creation text too";
  hvx_setcontroltext(window_, kRich, "one\ntwo\r\nthree\n");
  GetWindowTextA(control(kRich), native, sizeof native);
  EXPECT_STREQ(native, "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(SendMessageA(control(kRich), EM_GETLINECOUNT, 0, 0), 4);
  EXPECT_EQ(text(kRich), "one\ntwo\nthree\n");
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageA(control(kRich), WM_GETFONT, 0, 0)),
            GetStockObject(ANSI_FIXED_FONT));
}

// Command 15 selects through EM_SETSEL in the edit's own offsets, the caret
// at the start as on GTK.
TEST_F(ControlText, SelectionCommandSetsTheNativeSelection) {
  constexpr int32_t kLines = 14;
  ASSERT_EQ(hvx_control(window_, 129, "ab\ncd\nef", 150, 10, 200, 80, 4, kLines), kLines);
  CONTROLCMD(window_, kLines, 15, 7, 4, nullptr);
  DWORD start = 0, end = 0;
  SendMessageA(control(kLines), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 5u) << "after \"ab\\r\\nc\"";
  EXPECT_EQ(end, 9u);
  SetFocus(control(kLines));  // the caret shows only with the focus
  CONTROLCMD(window_, kLines, 15, 7, 4, nullptr);
  POINT caret{};
  ASSERT_TRUE(GetCaretPos(&caret));
  LRESULT at = SendMessageA(control(kLines), EM_POSFROMCHAR, 5, 0);
  EXPECT_EQ(caret.x, static_cast<short>(LOWORD(at)));
  EXPECT_EQ(caret.y, static_cast<short>(HIWORD(at)));
}

TEST_F(ControlText, UpperCaseBmpNameMakesABitmapStatic) {
  std::string path = write_bmp("hvx_ctl_red.BMP", 16, 8, 0xFF0000);
  hvx_setcontroltext(window_, kStatic, path.c_str());
  EXPECT_EQ(style(kStatic) & 0x1F, SS_BITMAP);
  auto bitmap = reinterpret_cast<HBITMAP>(SendMessageA(control(kStatic), STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_TRUE(GetObjectA(bitmap, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 16);
  EXPECT_EQ(info.bmHeight, 8);
  // What the user sees: the bitmap's red where the text was.
  UpdateWindow(control(kStatic));
  HDC dc = GetDC(control(kStatic));
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 0, 0));
  ReleaseDC(control(kStatic), dc);
  DeleteFileA(path.c_str());
}

TEST_F(ControlText, NextBitmapDeletesThePreviousOne) {
  std::string red = write_bmp("hvx_ctl_a.bmp", 4, 4, 0xFF0000);
  std::string blue = write_bmp("hvx_ctl_b.Bmp", 6, 6, 0x0000FF);
  hvx_setcontroltext(window_, kStatic, red.c_str());
  auto first = reinterpret_cast<HGDIOBJ>(SendMessageA(control(kStatic), STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_BITMAP));
  hvx_setcontroltext(window_, kStatic, blue.c_str());
  auto second = reinterpret_cast<HGDIOBJ>(SendMessageA(control(kStatic), STM_GETIMAGE, IMAGE_BITMAP, 0));
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(GetObjectType(first), 0u);  // deleted
  DeleteFileA(red.c_str());
  DeleteFileA(blue.c_str());
}

TEST_F(ControlText, BmpNameMakesABitmapButtonKeepingItsOtherStyle) {
  std::string path = write_bmp("hvx_ctl_button.bmp", 8, 8, 0x00FF00);
  LONG_PTR before = style(kButton);
  hvx_setcontroltext(window_, kButton, path.c_str());
  LONG_PTR after = style(kButton);
  EXPECT_EQ(after & 0x8F, BS_BITMAP);
  EXPECT_EQ(after & ~LONG_PTR{0x8F}, before & ~LONG_PTR{0x8F});
  EXPECT_NE(SendMessageA(control(kButton), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  DeleteFileA(path.c_str());
}

struct TextCase {
  const char* name;
  const char* text;
};

class NotABitmap : public ControlText, public ::testing::WithParamInterface<TextCase> {};

TEST_P(NotABitmap, IsShownAsText) {
  hvx_setcontroltext(window_, kStatic, GetParam().text);
  EXPECT_EQ(text(kStatic), GetParam().text);
  EXPECT_NE(style(kStatic) & 0x1F, SS_BITMAP);
}

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Texts, NotABitmap,
    ::testing::Values(TextCase{"MissingFile", "C:\\no\\such\\file.bmp"},
                      TextCase{"TooShort", ".bmp"}, TextCase{"OtherExtension", "picture.png"},
                      TextCase{"NoDot", "bitmapbmp"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(ControlText, MalformedBitmapFileStaysText) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  std::string path = std::string(folder) + "hvx_ctl_bad.bmp";
  FILE* out = std::fopen(path.c_str(), "wb");
  std::fputs("BM not really a bitmap", out);
  std::fclose(out);
  hvx_setcontroltext(window_, kStatic, path.c_str());
  EXPECT_EQ(text(kStatic), path);
  DeleteFileA(path.c_str());
}

}  // namespace

namespace {

// Lines of text in the control's inside (its frame left out): runs of rows
// holding dark pixels, a single blank row (inside a "g") not ending a run;
// read back from the screen.
int text_bands(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  int width = client.right, height = client.bottom;
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  int bands = 0;
  int blank_rows = 2;
  constexpr int kFrame = 6;
  for (int y = kFrame; y < height - kFrame; ++y) {
    bool ink = false;
    for (int x = kFrame; x < width - kFrame && !ink; ++x) {
      uint32_t pixel = static_cast<const uint32_t*>(bits)[y * width + x];
      ink = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 0x60;
    }
    if (ink && blank_rows >= 2) ++bands;
    blank_rows = ink ? 0 : blank_rows + 1;
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bands;
}

TEST_F(ControlText, ALineFeedPutsAButtonsTwoLinesOnSeparateRows) {
  constexpr int32_t kTile = 13;
  ASSERT_EQ(hvx_control(window_, 128, "?", 150, 10, 200, 100, 0, kTile), kTile);
  LONG_PTR plain = style(kTile);
  LONG_PTR other = style(kButton);
  hvx_setcontroltext(window_, kButton, "one line");
  EXPECT_EQ(style(kButton), other) << "no line feed, no change of style";
  hvx_setcontroltext(window_, kTile, "Ag\n47 Silver");
  EXPECT_EQ(style(kTile), plain | BS_MULTILINE);
  EXPECT_TRUE(hvxtest::win32::pump_until([&] { return text_bands(control(kTile)) == 2; }))
      << "symbol and name on " << text_bands(control(kTile)) << " rows";
}

}  // namespace
