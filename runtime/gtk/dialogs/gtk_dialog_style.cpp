#include "gtk/dialogs/gtk_dialog_style.h"

#include <cstdio>

namespace {

constexpr char kClass[] = "hvx-fixed-dialog";
constexpr guint kPriority = 600;
constexpr char kCss[] =
    ".hvx-fixed-dialog, .hvx-fixed-dialog * {  font-size: 9pt;}"
    ".hvx-fixed-dialog entry, .hvx-fixed-dialog spinbutton, .hvx-fixed-dialog combobox,"
    ".hvx-fixed-dialog label, .hvx-fixed-dialog button {  padding: 0px;  margin: 0px;}"
    ".hvx-fixed-dialog entry, .hvx-fixed-dialog button {  font-size: 10pt;}"
    ".hvx-fixed-dialog entry {  min-height: 0px;}"
    ".hvx-fixed-dialog treeview,.hvx-fixed-dialog treeview.view {  padding: 0px;  margin: 0px;}";

// Made on first use and shared; a failed load is dropped so the next
// dialog tries again.
GtkCssProvider* provider() {
  static GtkCssProvider* shared = nullptr;
  if (shared) return shared;
  GtkCssProvider* made = gtk_css_provider_new();
  GError* error = nullptr;
  if (!gtk_css_provider_load_from_data(made, kCss, -1, &error)) {
    std::fprintf(stderr, "HVX GTK: fixed-dialog CSS failed: %s\n",
                 error ? error->message : "unknown error");
    if (error) g_error_free(error);
    g_object_unref(made);
    return nullptr;
  }
  shared = made;
  return shared;
}

}  // namespace

void hvx_gtk_apply_dialog_style(GtkWidget* dialog) {
  GtkStyleContext* context = gtk_widget_get_style_context(dialog);
  gtk_style_context_add_class(context, kClass);
  if (GtkCssProvider* css = provider())
    gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(css), kPriority);
}
