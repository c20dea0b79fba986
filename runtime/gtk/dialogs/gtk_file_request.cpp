// The file open and save request, with the Win32 filter string.
#include <sys/stat.h>

#include <cstring>

#include <halvex/dialogs.h>
#include <halvex/system.h>

#include "core/window/dialogs/file_filter.h"
#include "gtk/dialogs/gtk_dialog_owner.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

constexpr std::size_t kPathBytes = 4096;

bool is_directory(const char* path) {
  struct stat info{};
  return path && *path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

void start_in(GtkFileChooser* chooser, const char* folder) {
  const char* start = folder && *folder ? folder : hvx_getstartpath();
  if (is_directory(start)) gtk_file_chooser_set_current_folder(chooser, start);
}

void add_filters(GtkFileChooser* chooser, const char* filter) {
  for (const hvx_file_filter& pair : hvx_parse_file_filter(filter)) {
    GtkFileFilter* made = gtk_file_filter_new();
    hvx_gtk_text name(pair.name.c_str());
    gtk_file_filter_set_name(made, name.c_str());
    for (const std::string& pattern : pair.patterns) gtk_file_filter_add_pattern(made, pattern.c_str());
    gtk_file_chooser_add_filter(chooser, made);
  }
}

// A chosen path that does not fit would name another file: it reads as a
// cancel.
void keep_path(char* result, const char* chosen) {
  if (chosen && std::strlen(chosen) < kPathBytes) std::strcpy(result, chosen);
}

}  // namespace

extern "C" const char* filerequest(const char* title, int32_t window, int32_t open,
                                   const char* filter, int32_t, int32_t, const char* folder) {
  static char result[kPathBytes];
  result[0] = '\0';
  if (!hvx_gtk_ensure_toolkit()) return result;
  hvx_gtk_text caption(title ? title : open ? "Open File" : "Save File");
  GtkWindow* owner = hvx_gtk_dialog_owner(window);
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      caption.c_str(), owner, open ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE,
      "_Cancel", GTK_RESPONSE_CANCEL, open ? "_Open" : "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  if (!dialog) return result;
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);  // Enter accepts
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  start_in(chooser, folder);
  add_filters(chooser, filter);
  if (hvx_gtk_run_modal(dialog, owner) == GTK_RESPONSE_ACCEPT) {
    char* chosen = gtk_file_chooser_get_filename(chooser);
    keep_path(result, chosen);
    g_free(chosen);
  }
  hvx_gtk_finish_dialog(dialog);
  return result;
}
