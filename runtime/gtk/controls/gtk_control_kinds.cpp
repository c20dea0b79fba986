#include "gtk/controls/gtk_control_kinds.h"

#include <halvex/controls.h>

#include "core/window/controls/control_kinds.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/draw/gtk_image_file.h"
#include "gtk/commands/gtk_listview.h"
#include "gtk/commands/gtk_page_text_view.h"
#include "gtk/controls/gtk_style.h"

namespace {

gpointer id_data(int32_t id) { return GINT_TO_POINTER(id); }

GtkWidget* scrolled_around(GtkWidget* child) {
  GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(scrolled), child);
  return scrolled;
}

void set_view_text(GtkWidget* view, const char* text) {
  if (*text) gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text, -1);
}

GtkWidget* build_rich_edit(const char* text, int32_t style) {
  GtkWidget* view = gtk_text_view_new();
  gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_NONE);
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), (style & HVX_RE_READONLY) == 0);
  set_view_text(view, text);
  GtkWidget* scrolled = scrolled_around(view);
  hvx_gtk_configure_scrolled_window(scrolled);
  g_object_set_data(G_OBJECT(scrolled), HVX_KEY_TEXT_VIEW, view);
  return scrolled;
}

GtkWidget* build_tree_list(int32_t id) {
  GType types[HVX_LV_COLUMNS];
  for (GType& type : types) type = G_TYPE_STRING;
  GtkListStore* store = gtk_list_store_newv(HVX_LV_COLUMNS, types);
  GtkWidget* view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  hvx_gtk_configure_tree_list(GTK_TREE_VIEW(view));
  GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(view));
  g_signal_connect(selection, "changed", G_CALLBACK(hvx_gtk_listview_sel_changed_cb), id_data(id));
  g_signal_connect(view, "row-activated", G_CALLBACK(hvx_gtk_listview_row_activated_cb),
                   id_data(id));
  GtkWidget* scrolled = scrolled_around(view);
  g_object_set_data(G_OBJECT(scrolled), HVX_KEY_TREE_VIEW, view);
  return scrolled;
}

GtkWidget* build_line_list(int32_t id) {
  GtkWidget* view = gtk_text_view_new();
  g_signal_connect(view, "button-press-event", G_CALLBACK(hvx_gtk_lv_text_button_press_cb),
                   id_data(id));
  GtkWidget* scrolled = scrolled_around(view);
  hvx_gtk_configure_line_list(scrolled, GTK_TEXT_VIEW(view));
  g_object_set_data(G_OBJECT(scrolled), HVX_KEY_TEXT_VIEW, view);
  g_object_set_data(G_OBJECT(scrolled), HVX_KEY_LV_TEXTVIEW, view);
  return scrolled;
}

GtkWidget* build_list_view(int32_t style, int32_t id) {
  GtkWidget* scrolled = (style & HVX_LV_TEXTLIST) ? build_line_list(id) : build_tree_list(id);
  hvx_gtk_configure_scrolled_window(scrolled);
  return scrolled;
}

GtkWidget* build_button(int kind, const char* text, bool mnemonic) {
  char caption[HVX_LABEL_TEXT_SIZE];
  if (!mnemonic) {
    return kind == HVX_CTL_CHECKBOX ? gtk_check_button_new_with_label(text)
                                    : gtk_button_new_with_label(text);
  }
  hvx_gtk_convert_win32_menu_mnemonic(text, caption);
  switch (kind) {
    case HVX_CTL_CHECKBOX: return gtk_check_button_new_with_mnemonic(caption);
    case HVX_CTL_RADIO: return gtk_radio_button_new_with_mnemonic(nullptr, caption);
    default: return gtk_button_new_with_mnemonic(caption);
  }
}

GtkWidget* build_notifying_button(int kind, const char* text, int32_t id) {
  GtkWidget* button = build_button(kind, text, true);
  if (kind == HVX_CTL_BUTTON) {
    gtk_widget_set_focus_on_click(button, FALSE);
    g_signal_connect(button, "clicked", G_CALLBACK(hvx_gtk_button_clicked_cb), id_data(id));
  } else {
    g_signal_connect(button, "toggled", G_CALLBACK(hvx_gtk_check_toggled_cb), id_data(id));
  }
  return button;
}

// GTK takes clicks only on an entry's text area: without side padding that
// is the whole box inside the frame, as the user sees it.
GtkCssProvider* entry_padding_provider() {
  static GtkCssProvider* provider = nullptr;
  if (!provider) {
    provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "entry { padding-left: 1px; padding-right: 1px; }",
                                    -1, nullptr);
  }
  return provider;
}

GtkWidget* build_edit(const char* text, int32_t style, int32_t notify_id, bool notify) {
  if (style & HVX_ES_MULTILINE) {
    GtkWidget* view = gtk_text_view_new();
    set_view_text(view, text);
    GtkWidget* scrolled = scrolled_around(view);
    hvx_gtk_configure_multiline_edit(scrolled, view);
    return scrolled;
  }
  GtkWidget* entry = gtk_entry_new();
  gtk_editable_set_editable(GTK_EDITABLE(entry), TRUE);
  gtk_widget_set_sensitive(entry, TRUE);
  gtk_entry_set_alignment(GTK_ENTRY(entry), 0.0f);
  gtk_style_context_add_provider(gtk_widget_get_style_context(entry),
                                 GTK_STYLE_PROVIDER(entry_padding_provider()), HVX_STYLE_PRIORITY);
  if (*text) gtk_entry_set_text(GTK_ENTRY(entry), text);
  if (notify)
    g_signal_connect(entry, "changed", G_CALLBACK(hvx_gtk_entry_changed_cb), id_data(notify_id));
  return entry;
}

GtkCssProvider* static_label_provider() {
  static GtkCssProvider* provider = nullptr;
  if (!provider) {
    provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        provider, "label#hvx-static { background-color: rgba(0,0,0,0); background-image: none; }",
        -1, nullptr);
  }
  return provider;
}

GtkWidget* plain_label(const char* text, float xalign) {
  char converted[HVX_LABEL_TEXT_SIZE];
  hvx_gtk_win32_text_for_gtk_label(text, converted);
  GtkWidget* label = gtk_label_new(converted);
  gtk_label_set_xalign(GTK_LABEL(label), xalign);
  gtk_label_set_line_wrap(GTK_LABEL(label), FALSE);
  gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_NONE);
  gtk_widget_set_focus_on_click(label, FALSE);
  return label;
}

GtkWidget* build_text_static(const char* text, int32_t style) {
  int align = style & 3;
  float xalign = align == 1 ? 0.5f : align == 2 ? 1.0f : 0.0f;
  GtkWidget* label = plain_label(text, xalign);
  gtk_widget_set_can_focus(label, FALSE);
  gtk_widget_set_name(label, "hvx-static");
  hvx_gtk_set_data_int(label, HVX_KEY_LABEL_XALIGN, static_cast<int>(xalign * 100 + 0.5f));
  gtk_style_context_add_provider(gtk_widget_get_style_context(label),
                                 GTK_STYLE_PROVIDER(static_label_provider()), HVX_STYLE_PRIORITY);
  return label;
}

GtkWidget* build_image_static(const char* text, bool load) {
  GtkWidget* image = gtk_image_new();
  gtk_widget_set_name(image, "hvx-static-bmp");
  gtk_widget_set_can_focus(image, FALSE);
  if (load) hvx_gtk_image_show_file(GTK_IMAGE(image), text);
  return image;
}

GtkWidget* build_static(const char* text, int32_t style) {
  if ((style & 0xF) == HVX_SS_BITMAP) return build_image_static(text, hvx_gtk_names_image_file(text));
  return build_text_static(text, style);
}

GtkWidget* build_combo(int32_t id) {
  GtkWidget* combo = gtk_combo_box_text_new();
  g_signal_connect(combo, "changed", G_CALLBACK(hvx_gtk_combo_changed_cb), id_data(id));
  return combo;
}

GtkWidget* build_scroll_bar(int32_t id) {
  GtkWidget* scale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, 100, 1);
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  g_signal_connect(scale, "value-changed", G_CALLBACK(hvx_gtk_scroll_value_changed_cb),
                   id_data(id));
  return scale;
}

GtkWidget* build_tab_control(int32_t id) {
  GtkWidget* notebook = gtk_notebook_new();
  g_signal_connect_after(notebook, "switch-page", G_CALLBACK(hvx_gtk_notebook_switch_page_cb),
                           id_data(id));
  return notebook;
}

// Kinds that both creation paths build the same way; null for the others.
GtkWidget* build_container(int kind) {
  switch (kind) {
    case HVX_CTL_VSPLIT: return gtk_paned_new(GTK_ORIENTATION_VERTICAL);
    case HVX_CTL_HSPLIT: return gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
    case HVX_CTL_VBOX: return gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    default: return nullptr;
  }
}

bool in_label_range(int32_t type) {
  return (type >= 80 && type <= 95) || (type >= 128 && type <= 143);
}

}  // namespace

GtkWidget* hvx_gtk_build_status_bar(const char* text) {
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_widget_set_name(bar, "hvx-statusbar");
  GtkWidget* label = gtk_label_new(*text ? text : " ");
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_widget_set_margin_start(label, 4);
  gtk_widget_set_margin_end(label, 4);
  gtk_box_pack_start(GTK_BOX(bar), label, TRUE, TRUE, 0);
  hvx_gtk_set_data_int(bar, "hvx-statusbar", 1);
  hvx_gtk_set_data_int(bar, "hvx-status-pane-count", 1);
  return bar;
}

void hvx_gtk_configure_multiline_edit(GtkWidget* scrolled, GtkWidget* view) {
  GtkTextView* text = GTK_TEXT_VIEW(view);
  g_object_set_data(G_OBJECT(scrolled), HVX_KEY_TEXT_VIEW, view);
  gtk_widget_set_can_focus(scrolled, FALSE);
  gtk_widget_set_can_focus(view, TRUE);
  gtk_text_view_set_editable(text, TRUE);
  gtk_text_view_set_cursor_visible(text, TRUE);
  gtk_text_view_set_wrap_mode(text, GTK_WRAP_WORD_CHAR);
  gtk_text_view_set_justification(text, GTK_JUSTIFY_LEFT);
  gtk_text_view_set_left_margin(text, 4);
  gtk_text_view_set_right_margin(text, 4);
  gtk_text_view_set_top_margin(text, 2);
  gtk_text_view_set_bottom_margin(text, 2);
  gtk_widget_set_hexpand(view, TRUE);
  gtk_widget_set_vexpand(view, TRUE);
  gtk_widget_set_halign(view, GTK_ALIGN_FILL);
  gtk_widget_set_valign(view, GTK_ALIGN_FILL);
  hvx_gtk_configure_scrolled_window(scrolled);
}

GtkWidget* hvx_gtk_build_control(int32_t type, const char* text, int32_t style, int32_t id) {
  int kind = hvx_control_kind(type);
  switch (kind) {
    case HVX_CTL_RICHEDIT: return build_rich_edit(text, style);
    case HVX_CTL_LISTVIEW: return build_list_view(style, id);
    case HVX_CTL_STATUSBAR: return hvx_gtk_build_status_bar(text);
    case HVX_CTL_BUTTON:
    case HVX_CTL_CHECKBOX:
    case HVX_CTL_RADIO: return build_notifying_button(kind, text, id);
    case HVX_CTL_EDIT: return build_edit(text, style, id, true);
    case HVX_CTL_STATIC: return build_static(text, style);
    case HVX_CTL_COMBOBOX: return build_combo(id);
    case HVX_CTL_SCROLLBAR: return build_scroll_bar(id);
    case HVX_CTL_TAB: return build_tab_control(id);
    default: break;
  }
  GtkWidget* container = build_container(kind);
  return container ? container : gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
}

GtkWidget* hvx_gtk_build_detached_control(int32_t type, const char* text, int32_t style,
                                          int32_t id) {
  int kind = type == HVX_CTL_RICHEDIT2 || type == HVX_CTL_LISTVIEW2 ? type
                                                                   : hvx_control_kind(type);
  switch (kind) {
    case HVX_CTL_RICHEDIT:
    case HVX_CTL_RICHEDIT2: return build_rich_edit(text, style);  // pages of notebooks
    case HVX_CTL_BUTTON:
    case HVX_CTL_CHECKBOX: return build_button(kind, text, false);
    case HVX_CTL_EDIT: return build_edit(text, style, 0, false);
    case HVX_CTL_STATIC:
      if ((style & 0xF) == HVX_SS_BITMAP) return build_image_static(text, *text != '\0');
      return plain_label(text, 0.0f);
    case HVX_CTL_COMBOBOX: return build_combo(id);
    case HVX_CTL_TAB: return build_tab_control(id);
    case 93:
    case 147: return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    default: break;
  }
  if (GtkWidget* container = build_container(kind)) return container;
  if (in_label_range(type)) return plain_label(text, 0.0f);
  return gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
}
