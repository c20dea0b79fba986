// The font and colour requests, answered in the Win32 shapes.
#include <cstdio>
#include <cstring>

#include <halvex/dialogs.h>

#include "gtk/dialogs/gtk_dialog_owner.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

constexpr std::size_t kFontBytes = 256;

void store(int32_t* target, int32_t value) {
  if (target) *target = value;
}

void report_font(const char* description, int32_t* size, int32_t* weight, int32_t* italic,
                 int32_t* extra) {
  PangoFontDescription* font = pango_font_description_from_string(description);
  store(size, pango_font_description_get_size(font) / PANGO_SCALE);
  store(weight, pango_font_description_get_weight(font));
  store(italic, pango_font_description_get_style(font) == PANGO_STYLE_ITALIC ? 1 : 0);
  store(extra, 0);
  pango_font_description_free(font);
}

uint32_t channel(double value) { return static_cast<uint32_t>(value * 255) & 0xFF; }

}  // namespace

extern "C" {

const char* FONTREQUEST(int32_t window, int32_t* size, int32_t* weight, int32_t* italic,
                        int32_t* extra) {
  static char result[kFontBytes];
  result[0] = '\0';
  if (!hvx_gtk_ensure_toolkit()) return result;
  GtkWindow* owner = hvx_gtk_dialog_owner(window);
  GtkWidget* dialog = gtk_font_chooser_dialog_new("Select Font", owner);
  if (!dialog) return result;
  if (size && *size > 0) {
    char preset[32];
    std::snprintf(preset, sizeof preset, "Sans %d", *size);
    gtk_font_chooser_set_font(GTK_FONT_CHOOSER(dialog), preset);
  }
  if (hvx_gtk_run_modal(dialog, owner) == GTK_RESPONSE_OK) {
    if (gchar* chosen = gtk_font_chooser_get_font(GTK_FONT_CHOOSER(dialog))) {
      g_strlcpy(result, chosen, sizeof result);
      report_font(chosen, size, weight, italic, extra);
      g_free(chosen);
    }
  }
  hvx_gtk_finish_dialog(dialog);
  return result;
}

hvx_colour COLORREQUEST(int32_t window, hvx_colour colour) {
  const hvx_colour unchanged = colour & 0x00FFFFFF;
  if (!hvx_gtk_ensure_toolkit()) return unchanged;
  GtkWindow* owner = hvx_gtk_dialog_owner(window);
  GtkWidget* dialog = gtk_color_chooser_dialog_new("Choose Color", owner);
  if (!dialog) return unchanged;
  GdkRGBA preset{((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                 (colour & 0xFF) / 255.0, 1.0};
  gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &preset);
  hvx_colour result = unchanged;
  if (hvx_gtk_run_modal(dialog, owner) == GTK_RESPONSE_OK) {
    GdkRGBA chosen{};
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &chosen);
    result = channel(chosen.red) << 16 | channel(chosen.green) << 8 | channel(chosen.blue);
  }
  hvx_gtk_finish_dialog(dialog);
  return result;
}

}  // extern "C"
