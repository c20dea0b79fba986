// Fonts of controls and of the window canvas.
#include <cstdio>

#include <halvex/canvas.h>
#include <halvex/controls.h>

#include "core/window/backend.h"
#include "core/window/window_table.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_page_text_view.h"
#include "gtk/controls/gtk_style.h"

namespace {

constexpr int HVX_BOLD_WEIGHT = 600;

const char* face_or_sans(const char* face) { return face && *face ? face : "Sans"; }

void set_canvas_font(int32_t window, const char* face, int size, int weight, int flags) {
  hvx_window_record* record = hvx_find_open_window(window);
  if (!record || !GTK_IS_WIDGET(record->platform)) return;
  // Pango reads the size only from the last word, so it goes after the styles.
  char description[256];
  std::snprintf(description, sizeof description, "%s%s%s %d", face_or_sans(face),
                (flags & 1) ? " italic" : "", weight >= HVX_BOLD_WEIGHT ? " bold" : "", size);
  g_object_set_data_full(G_OBJECT(record->platform), "canvas-font", g_strdup(description),
                         g_free);
}

// The text view of a notebook page, else the widget itself.
GtkWidget* font_target(GtkWidget* widget) {
  if (!GTK_IS_NOTEBOOK(gtk_widget_get_parent(widget))) return widget;
  GtkWidget* view = hvx_page_get_text_view(widget);
  return view ? view : widget;
}

void override_font(GtkWidget* widget, const char* description) {
  PangoFontDescription* font = pango_font_description_from_string(description);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  gtk_widget_override_font(widget, font);
  G_GNUC_END_IGNORE_DEPRECATIONS
  pango_font_description_free(font);
}

}  // namespace

void hvx_gtk_widget_apply_font_css(GtkWidget* widget, const char* face, int size, int weight,
                                   int italic) {
  if (!GTK_IS_WIDGET(widget) || size <= 0) return;
  // A face is program data: escaped, it cannot close the string and add rules.
  char family[192];
  if (!hvx_gtk_css_escape(face_or_sans(face), family, sizeof family)) return;
  bool bold = weight >= HVX_BOLD_WEIGHT;
  char css[384];
  int length = std::snprintf(
      css, sizeof css,
      "* { font-family: \"%s\"; font-size: %dpt; font-weight: %s; font-style: %s; }", family,
      size, bold ? "bold" : "normal", italic ? "italic" : "normal");
  if (length < 0 || length >= static_cast<int>(sizeof css)) return;
  if (!hvx_gtk_widget_replace_css(widget, "hvx-font-provider", css)) return;
  hvx_gtk_set_data_int(widget, HVX_KEY_FONT_PT, size);
  char description[160];
  std::snprintf(description, sizeof description, "%s %s %s %d", face_or_sans(face),
                bold ? "Bold" : "", italic ? "Italic" : "", size);
  override_font(widget, description);
  g_object_set_data_full(G_OBJECT(widget), HVX_KEY_FONT_DESC, g_strdup(description), g_free);
}

extern "C" {

void hvx_setfont(int32_t window, const char* face, int32_t size, int32_t weight, int32_t flags,
                 int32_t id) {
  if (size < 1) size = 11;
  if (id == 0) set_canvas_font(window, face, size, weight, flags);
  GtkWidget* widget = hvx_gtk_resolve_control_widget(window, id);
  if (!widget) return;
  GtkWidget* target = font_target(widget);
  hvx_gtk_widget_apply_font_css(target, face, size, weight < HVX_BOLD_WEIGHT ? 400 : 700,
                                flags & 1);
  hvx_gtk_repin_template(target);
}

}  // extern "C"

void hvx_backend_set_font(int32_t window, const char* name, int32_t size, int32_t weight,
                          int32_t flags, int32_t control_id) {
  hvx_setfont(window, name, size, weight, flags, control_id);
}

extern "C" {

void hvx_gtk_widget_set_font(void* widget, const char* face, int32_t size) {
  if (!widget || size <= 0) return;
  hvx_gtk_widget_apply_font_css(static_cast<GtkWidget*>(widget), face, size, 400, 0);
}

}  // extern "C"
