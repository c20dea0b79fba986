// Foreground and background colours of controls, through per-widget CSS
// backed up by the older override calls.
#include <cstdio>

#include <halvex/controls.h>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/controls/gtk_style.h"

namespace {

struct rgb {
  unsigned r, g, b;
};

rgb channels(uint32_t colour) { return {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF}; }

bool is_transparent(uint32_t background) {
  return background == HVX_NO_BACKGROUND || (background & 0x80000000u) != 0;
}

struct control_parts {
  GtkWidget* widget;
  GtkWidget* inner;      // entry or text view holding the text
  GtkWidget* tree_view;  // of a tree-form list view
  GtkWidget* list_box;
};

GtkWidget* tree_view_of(GtkWidget* widget) {
  if (GTK_IS_TREE_VIEW(widget)) return widget;
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return nullptr;
  gpointer view = g_object_get_data(G_OBJECT(widget), HVX_KEY_TREE_VIEW);
  if (GTK_IS_TREE_VIEW(view)) return GTK_WIDGET(view);
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  return GTK_IS_TREE_VIEW(child) ? child : nullptr;
}

control_parts parts_of(GtkWidget* widget) {
  control_parts parts{widget, hvx_gtk_edit_inner(widget), tree_view_of(widget), nullptr};
  if (GTK_IS_SCROLLED_WINDOW(widget)) {
    gpointer box = g_object_get_data(G_OBJECT(widget), HVX_KEY_LIST_BOX);
    if (GTK_IS_LIST_BOX(box)) parts.list_box = GTK_WIDGET(box);
  }
  return parts;
}

struct css_forms {
  const char* transparent;
  const char* opaque;
  bool caret;  // the caret takes the foreground too
};

constexpr css_forms HVX_EDIT_CSS = {
    "entry, textview, textview text { color: rgb(%u,%u,%u); caret-color: rgb(%u,%u,%u); }",
    "entry, textview, textview text { color: rgb(%u,%u,%u); caret-color: rgb(%u,%u,%u); "
    "background-color: rgb(%u,%u,%u); background-image: none; }",
    true};
constexpr css_forms HVX_TREE_CSS = {"treeview { color: rgb(%u,%u,%u); }",
                                    "treeview { color: rgb(%u,%u,%u); }", false};
constexpr css_forms HVX_LIST_BOX_CSS = {
    "list, list row, label { color: rgb(%u,%u,%u); }",
    "list, list row { color: rgb(%u,%u,%u); background-color: rgb(%u,%u,%u); "
    "background-image: none; }",
    false};
constexpr css_forms HVX_OTHER_CSS = {
    "label, button, entry, textview, * { color: rgb(%u,%u,%u); }",
    "label, button, entry, textview, * { color: rgb(%u,%u,%u); background-color: "
    "rgb(%u,%u,%u); background-image: none; }",
    false};

const css_forms& forms_for(const control_parts& parts) {
  if (parts.inner) return HVX_EDIT_CSS;
  if (parts.tree_view) return HVX_TREE_CSS;
  if (parts.list_box) return HVX_LIST_BOX_CSS;
  return HVX_OTHER_CSS;
}

// The forms take only numbers, so nothing from the program reaches the CSS
// but the channels.
void format_css(char* css, size_t size, const control_parts& parts, rgb fg, rgb bg, bool clear) {
  const css_forms& forms = forms_for(parts);
  const char* form = clear ? forms.transparent : forms.opaque;
  if (forms.caret)
    std::snprintf(css, size, form, fg.r, fg.g, fg.b, fg.r, fg.g, fg.b, bg.r, bg.g, bg.b);
  else
    std::snprintf(css, size, form, fg.r, fg.g, fg.b, bg.r, bg.g, bg.b);
}

// Applies action to the widget and to each of its parts that is another
// widget and listed.
template <typename Action>
void for_parts(const control_parts& parts, bool with_list_box, Action action) {
  action(parts.widget);
  if (parts.inner && parts.inner != parts.widget) action(parts.inner);
  if (parts.tree_view && parts.tree_view != parts.widget) action(parts.tree_view);
  if (with_list_box && parts.list_box && parts.list_box != parts.widget) action(parts.list_box);
}

GdkRGBA to_rgba(rgb c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0}; }

bool takes_background_override(GtkWidget* widget) {
  return GTK_IS_TREE_VIEW(widget) || GTK_IS_LIST_BOX(widget) || GTK_IS_LABEL(widget) ||
         GTK_IS_BUTTON(widget);
}

void override_colours(const control_parts& parts, rgb fg, rgb bg, bool clear) {
  GdkRGBA foreground = to_rgba(fg);
  GdkRGBA background = to_rgba(bg);
  GdkRGBA none = {0, 0, 0, 0};
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  for_parts(parts, false, [&](GtkWidget* w) {
    gtk_widget_override_color(w, GTK_STATE_FLAG_NORMAL, &foreground);
  });
  if (clear)
    gtk_widget_override_background_color(parts.widget, GTK_STATE_FLAG_NORMAL, &none);
  else if (takes_background_override(parts.widget))
    gtk_widget_override_background_color(parts.widget, GTK_STATE_FLAG_NORMAL, &background);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

void colour_label_text(GtkWidget* widget, rgb fg) {
  if (GTK_IS_LABEL(widget)) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_foreground_new(static_cast<guint16>(fg.r * 257),
                                                                 static_cast<guint16>(fg.g * 257),
                                                                 static_cast<guint16>(fg.b * 257)));
    gtk_label_set_attributes(GTK_LABEL(widget), attributes);
    pango_attr_list_unref(attributes);
  }
  if (GTK_IS_LABEL(widget) || GTK_IS_BUTTON(widget)) gtk_widget_set_name(widget, "hvx-colored");
}

}  // namespace

void hvx_backend_control_colour(hvx_control_record* control, uint32_t foreground,
                                uint32_t background) {
  if (!GTK_IS_WIDGET(control->platform)) return;
  GtkWidget* widget = GTK_WIDGET(control->platform);
  control_parts parts = parts_of(widget);
  rgb fg = channels(foreground);
  rgb bg = channels(background);
  bool clear = is_transparent(background);
  char css[640];
  format_css(css, sizeof css, parts, fg, bg, clear);
  for_parts(parts, true, [&](GtkWidget* w) { hvx_gtk_widget_install_color_css(w, css); });
  override_colours(parts, fg, bg, clear);
  if (GTK_IS_TEXT_VIEW(parts.inner)) gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(parts.inner), TRUE);
  colour_label_text(widget, fg);
  for_parts(parts, false, [](GtkWidget* w) { gtk_widget_queue_draw(w); });
}
