// Text pages through GTK's print dialog, in "Monospace 10" wrapped to the
// page width.
#include <gtk/gtk.h>

#include "core/window/backend.h"
#include "core/window/draw/print_text.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

void draw_page(GtkPrintOperation*, GtkPrintContext* context, gint page, gpointer data) {
  const auto* text = static_cast<const hvx_print_text*>(data);
  PangoLayout* layout = gtk_print_context_create_pango_layout(context);
  PangoFontDescription* font = pango_font_description_from_string("Monospace 10");
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_width(layout, static_cast<int>(gtk_print_context_get_width(context) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  const std::string page_text = text->page(page);
  hvx_gtk_text lines(page_text.c_str());
  pango_layout_set_text(layout, lines.c_str(), -1);
  cairo_t* cr = gtk_print_context_get_cairo_context(context);
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

}  // namespace

int32_t hvx_backend_print_text(const hvx_print_text& text) {
  if (!hvx_gtk_ensure_toolkit()) return -1;
  GtkPrintOperation* operation = gtk_print_operation_new();
  gtk_print_operation_set_n_pages(operation, text.pages());
  g_signal_connect(operation, "draw-page", G_CALLBACK(draw_page), const_cast<hvx_print_text*>(&text));
  GtkPrintOperationResult result =
      gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, nullptr, nullptr);
  g_object_unref(operation);
  return result == GTK_PRINT_OPERATION_RESULT_APPLY ? 0 : -1;
}
