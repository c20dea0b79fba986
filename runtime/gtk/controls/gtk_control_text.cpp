// Text of controls: setting it (with the switch to an image for file
// names), reading it back, and the fixed text metrics.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <halvex/controls.h>
#include <halvex/program.h>

#include "core/environment.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/draw/gtk_image_file.h"
#include "gtk/window/gtk_text.h"

namespace {

constexpr size_t HVX_LARGE_TEXT = 8192;

bool names_image_type(const char* text) {
  if (!hvx_gtk_names_image_file(text)) return false;
  const char* extension = text + std::strlen(text) - 3;
  return g_ascii_strcasecmp(extension, "bmp") == 0 || g_ascii_strcasecmp(extension, "png") == 0 ||
         g_ascii_strcasecmp(extension, "jpg") == 0;
}

// A label in a fixed becomes an image in its place; false when it cannot.
bool replace_label_by_image(int32_t window, int32_t id, GtkWidget* label, const char* file) {
  GtkWidget* parent = gtk_widget_get_parent(label);
  if (!GTK_IS_FIXED(parent)) return false;
  GtkWidget* image = gtk_image_new();
  if (!hvx_gtk_image_show_file(GTK_IMAGE(image), file)) {
    g_object_ref_sink(image);
    g_object_unref(image);
    return false;
  }
  int x = 0, y = 0;
  gtk_container_child_get(GTK_CONTAINER(parent), label, "x", &x, "y", &y, nullptr);
  gtk_fixed_put(GTK_FIXED(parent), image, x, y);
  gtk_widget_show(image);
  hvx_gtk_replace_control_widget(window, id, image);
  gtk_widget_destroy(label);
  return true;
}

bool set_image(int32_t window, int32_t id, GtkWidget* widget, const char* text) {
  if (!names_image_type(text)) return false;
  if (GTK_IS_IMAGE(widget)) return hvx_gtk_image_show_file(GTK_IMAGE(widget), text);
  return GTK_IS_LABEL(widget) && replace_label_by_image(window, id, widget, text);
}

void set_view_text(GtkTextView* view, const char* text) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  bool large = std::strlen(text) > HVX_LARGE_TEXT;
  if (large) g_object_freeze_notify(G_OBJECT(buffer));
  gtk_text_buffer_set_text(buffer, text, -1);
  if (large) g_object_thaw_notify(G_OBJECT(buffer));
}

void set_entry_text(GtkEntry* entry, const char* text) {
  if (std::strcmp(gtk_entry_get_text(entry), text) == 0) return;
  ++s_hvx_suppress_entry_changed;
  gtk_entry_set_text(entry, text);
  if (!gtk_widget_has_focus(GTK_WIDGET(entry))) gtk_editable_set_position(GTK_EDITABLE(entry), -1);
  --s_hvx_suppress_entry_changed;
}

// Symbols on tiles: one to three letters show large and bold, and the
// button keeps that font for later captions (GTK may rebuild the label).
void set_button_text(GtkButton* button, const char* text) {
  gtk_button_set_label(button, text);
  size_t length = std::strlen(text);
  if (length >= 1 && length <= 3) hvx_gtk_set_data_int(button, "hvx-bold-caption", 1);
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(button));
  if (!GTK_IS_LABEL(child) || !hvx_gtk_data_int(button, "hvx-bold-caption")) return;
  PangoFontDescription* font = pango_font_description_from_string("Sans Bold 18");
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_widget_override_font(child, font);
  G_GNUC_END_IGNORE_DEPRECATIONS
  pango_font_description_free(font);
}

void set_text(GtkWidget* widget, const char* text) {
  GtkWidget* inner = hvx_gtk_edit_inner(widget);
  if (GTK_IS_TEXT_VIEW(inner)) {
    set_view_text(GTK_TEXT_VIEW(inner), text);
  } else if (GTK_IS_ENTRY(inner)) {
    set_entry_text(GTK_ENTRY(inner), text);
  } else if (GTK_IS_BUTTON(widget)) {
    set_button_text(GTK_BUTTON(widget), text);
  } else if (GTK_IS_LABEL(widget)) {
    gtk_label_set_text(GTK_LABEL(widget), text);
    hvx_gtk_repin_template(widget);
  }
}

void trace_large(int32_t window, int32_t id, size_t length) {
  if (length <= HVX_LARGE_TEXT || !hvx_env_on("HVX_TRACE")) return;
  char line[96];
  std::snprintf(line, sizeof line, "setcontroltext win=%d id=%d len=%zu", window, id, length);
  hvx_trace(line);
}

char* text_of(GtkWidget* widget) {
  GtkWidget* inner = hvx_gtk_edit_inner(widget);
  if (GTK_IS_ENTRY(inner)) return strdup(gtk_entry_get_text(GTK_ENTRY(inner)));
  if (GTK_IS_TEXT_VIEW(inner)) {
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(inner));
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    char* copy = strdup(text);
    g_free(text);
    return copy;
  }
  if (GTK_IS_LABEL(widget)) return strdup(gtk_label_get_text(GTK_LABEL(widget)));
  return strdup("");
}

}  // namespace

bool hvx_gtk_names_image_file(const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  return length > 4 && text[length - 4] == '.';
}

extern "C" {

int32_t hvx_setcontroltext(int32_t window, int32_t id, const char* text) {
  if (!text) text = "";
  trace_large(window, id, std::strlen(text));
  GtkWidget* widget = hvx_gtk_resolve_control_widget(window, id);
  if (!widget) return 0;
  hvx_gtk_text utf8(text);
  if (!set_image(window, id, widget, utf8.c_str())) set_text(widget, utf8.c_str());
  return 0;
}

char* GetControlText(int32_t window, int32_t id) {
  GtkWidget* widget = hvx_gtk_resolve_control_widget(window, id);
  return widget ? text_of(widget) : strdup("");
}

}  // extern "C"
