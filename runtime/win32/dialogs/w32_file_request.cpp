// The file open and save request over the system's common dialogs, with the
// Win32 filter string in the shape the portable parser reads.
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <string>

#include <halvex/dialogs.h>
#include <halvex/system.h>

#include "core/window/dialogs/file_filter.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr std::size_t kPathBytes = 4096;

bool is_directory(const char* path) {
  if (!path || !*path) return false;
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

const char* start_folder(const char* folder) {
  const char* start = folder && *folder ? folder : hvx_getstartpath();
  return is_directory(start) ? start : nullptr;
}

// The pairs the parser kept, each as name NUL patterns NUL, ended by a
// second NUL: the same filters the GTK chooser shows.
std::string native_filters(const char* filter) {
  std::string out;
  for (const hvx_file_filter& pair : hvx_parse_file_filter(filter)) {
    out += pair.name;
    out += '\0';
    for (std::size_t i = 0; i < pair.patterns.size(); ++i) {
      if (i) out += ';';
      out += pair.patterns[i];
    }
    out += '\0';
  }
  if (!out.empty()) out += '\0';
  return out;
}

HWND owner_of(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  return record ? hvx_w32_hwnd(record) : nullptr;
}

}  // namespace

// A cancel, a failure and a path longer than the buffer all give "".
extern "C" const char* filerequest(const char* title, int32_t window, int32_t open,
                                   const char* filter, int32_t, int32_t, const char* folder) {
  static char result[kPathBytes];
  result[0] = '\0';
  const std::string filters = native_filters(filter);
  OPENFILENAMEA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner_of(window);
  request.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = result;
  request.nMaxFile = kPathBytes;
  request.lpstrInitialDir = start_folder(folder);
  request.lpstrTitle = title ? title : open ? "Open File" : "Save File";
  request.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                  (open ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : 0);
  const BOOL chosen = open ? GetOpenFileNameA(&request) : GetSaveFileNameA(&request);
  if (!chosen) result[0] = '\0';
  return result;
}
