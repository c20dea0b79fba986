// Text pages through the system's print dialog, in a 10-point monospace
// face wrapped to the printable width, 60 lines a page as on GTK.
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "core/window/backend.h"
#include "core/window/draw/print_text.h"

namespace {

constexpr int kPoints = 10;
constexpr char kFace[] = "Courier New";
constexpr char kDocument[] = "Halvex text";
constexpr char kFilePrompt[] = "Print to File";

HFONT monospace_for(HDC printer) {
  const int height = -MulDiv(kPoints, GetDeviceCaps(printer, LOGPIXELSY), 72);
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, kFace);
}

// Words wrap at the page width; a word too long for a line breaks between
// characters.
bool print_page(HDC printer, const std::string& text) {
  if (StartPage(printer) <= 0) return false;
  RECT page{0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
  DrawTextA(printer, text.c_str(), static_cast<int>(text.size()), &page,
            DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
  return EndPage(printer) > 0;
}

// The file a job printed to a file goes to, asked here rather than left to
// the spooler (Wine takes the port name "FILE:" for a file of that name);
// "" when the user cancels.
std::string output_file() {
  char path[MAX_PATH] = {};
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.lpstrFile = path;
  request.nMaxFile = sizeof path;
  request.lpstrTitle = kFilePrompt;
  request.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  return GetSaveFileNameA(&request) ? path : "";
}

bool print_document(HDC printer, const hvx_print_text& text, const std::string& output) {
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = kDocument;
  if (!output.empty()) document.lpszOutput = output.c_str();
  if (StartDocA(printer, &document) <= 0) return false;
  HFONT font = monospace_for(printer);
  HGDIOBJ old_font = SelectObject(printer, font);
  bool printed = true;
  for (int32_t n = 0; printed && n < text.pages(); ++n) printed = print_page(printer, text.page(n));
  SelectObject(printer, old_font);
  DeleteObject(font);
  if (!printed) {
    AbortDoc(printer);
    return false;
  }
  return EndDoc(printer) > 0;
}

}  // namespace

// No printer, a cancel or a failed job all give -1.
int32_t hvx_backend_print_text(const hvx_print_text& text) {
  PRINTDLGA request{};
  request.lStructSize = sizeof request;
  request.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS;
  request.nCopies = 1;
  if (!PrintDlgA(&request) || !request.hDC) return -1;
  const std::string output = request.Flags & PD_PRINTTOFILE ? output_file() : std::string();
  const bool asked = !(request.Flags & PD_PRINTTOFILE) || !output.empty();
  const bool printed = asked && print_document(request.hDC, text, output);
  DeleteDC(request.hDC);
  if (request.hDevMode) GlobalFree(request.hDevMode);
  if (request.hDevNames) GlobalFree(request.hDevNames);
  return printed ? 0 : -1;
}
