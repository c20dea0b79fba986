// Message boxes and the save-changes question. Outside event delivery
// (start-up code) a message box prints instead of showing a dialog.
#include <cstdio>

#include <halvex/dialogs.h>

#include "core/window/dialogs/message_box_owner.h"
#include "gtk/dialogs/gtk_dialog_owner.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"

namespace {

const char* or_empty(const char* text) { return text ? text : ""; }

void print_instead(const char* text, const char* caption) {
  if (caption && *caption)
    std::fprintf(stderr, "%s: %s\n", caption, or_empty(text));
  else
    std::fprintf(stderr, "%s\n", or_empty(text));
}

GtkWindow* owner_window(int32_t window) {
  hvx_window_record* record = hvx_messagebox_window(window);
  return record ? hvx_gtk_dialog_owner(record->handle) : nullptr;
}

void show_information(GtkWindow* owner, const char* text, const char* title) {
  hvx_gtk_text message(text);
  GtkWidget* dialog = gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", message.c_str());
  if (title) {
    hvx_gtk_text caption(title);
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
  }
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  hvx_gtk_run_modal(dialog, owner);
  hvx_gtk_finish_dialog(dialog);
}

}  // namespace

extern "C" {

int32_t MessageBox(int32_t window, const char* text, const char* caption) {
  if (hvx_messagebox_startup_nonmodal()) {
    print_instead(text, caption);
    return 0;
  }
  if (hvx_gtk_ensure_toolkit()) show_information(owner_window(window), text, caption);
  return 0;
}

int32_t messagebox(int32_t window, const char* text, const char* caption) {
  return MessageBox(window, text, caption);
}

int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption) {
  if (hvx_messagebox_startup_nonmodal()) {
    print_instead(text, caption);
  } else if (!hvx_gtk_toolkit_ready()) {
    if (text && caption)
      std::fprintf(stderr, "MESSAGEBOX: %s \xE2\x80\x94 %s\n", caption, text);
    else if (text)
      std::fprintf(stderr, "MESSAGEBOX: %s\n", text);
  } else {
    show_information(owner_window(window), text, caption && *caption ? caption : nullptr);
  }
  return 1;
}

int32_t hvx_confirm_save_changes(int32_t window, const char* text) {
  if (!hvx_gtk_ensure_toolkit()) return -1;
  GtkWindow* owner = hvx_gtk_dialog_owner(window);
  hvx_gtk_text message(text ? text : "Save changes before closing?");
  GtkWidget* dialog = gtk_message_dialog_new(owner, GTK_DIALOG_DESTROY_WITH_PARENT,
                                             GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
                                             message.c_str());
  if (!dialog) return -1;
  gtk_window_set_title(GTK_WINDOW(dialog), "Save Changes?");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "Save", 1, "Don't Save", 0, "Cancel", -1, nullptr);
  gint response = hvx_gtk_run_modal(dialog, owner);
  hvx_gtk_finish_dialog(dialog);
  return response;
}

}  // extern "C"
