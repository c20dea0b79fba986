// Text-form list commands: the lines of a read-only text view are the items.
#include <cstring>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_listview.h"

namespace {

constexpr char kViewName[] = "hvx-lv-text";
constexpr char kTodayTag[] = "hvx-lv-today";
constexpr int kTextListPriority = 610;

GtkTextTag* tag(GtkTextBuffer* buffer, const char* name) {
  GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
  if (GtkTextTag* found = gtk_text_tag_table_lookup(table, name)) return found;
  if (std::strcmp(name, kTodayTag) == 0)
    return gtk_text_buffer_create_tag(buffer, name, "background", "#0F766E", "foreground",
                                      "#ffffff", "weight", PANGO_WEIGHT_BOLD, nullptr);
  return gtk_text_buffer_create_tag(buffer, name, "background", "#3584e4", "foreground",
                                    "#ffffff", nullptr);
}

GtkCssProvider* shared_provider() {
  static GtkCssProvider* provider = nullptr;
  if (!provider) {
    provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        provider,
        "textview#hvx-lv-text, textview#hvx-lv-text text {  font-family: Sans; font-size: 12pt; }",
        -1, nullptr);
  }
  return provider;
}

int line_count(GtkTextBuffer* buffer) {
  return gtk_text_buffer_get_char_count(buffer) == 0 ? 0 : gtk_text_buffer_get_line_count(buffer);
}

bool empty(GtkTextBuffer* buffer) { return gtk_text_buffer_get_char_count(buffer) == 0; }

void line_bounds(GtkTextBuffer* buffer, int line, GtkTextIter* start, GtkTextIter* end) {
  gtk_text_buffer_get_iter_at_line(buffer, start, line);
  *end = *start;
  if (!gtk_text_iter_ends_line(end)) gtk_text_iter_forward_to_line_end(end);
}

char* line_text(GtkTextBuffer* buffer, int line) {
  GtkTextIter start, end;
  line_bounds(buffer, line, &start, &end);
  return gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
}

void append_line(GtkTextBuffer* buffer, const char* text) {
  GtkTextIter end;
  gtk_text_buffer_get_end_iter(buffer, &end);
  if (!empty(buffer)) gtk_text_buffer_insert(buffer, &end, "\n", 1);
  gtk_text_buffer_insert(buffer, &end, text, -1);
}

void replace_line(GtkTextBuffer* buffer, int line, const char* text) {
  GtkTextIter start, end;
  line_bounds(buffer, line, &start, &end);
  gtk_text_buffer_delete(buffer, &start, &end);
  gtk_text_buffer_insert(buffer, &start, text, -1);
}

void mark_today(GtkTextBuffer* buffer, int line) {
  GtkTextIter start, end;
  line_bounds(buffer, line, &start, &end);
  gtk_text_buffer_apply_tag(buffer, tag(buffer, kTodayTag), &start, &end);
}

void clear(GtkTextView* view, GtkTextBuffer* buffer) {
  gtk_text_buffer_set_text(buffer, "", 0);
  hvx_gtk_set_data_int(buffer, HVX_LV_SEL, -1);
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_view_scroll_to_iter(view, &start, 0, FALSE, 0, 0);
}

void remove_line(GtkTextBuffer* buffer, int line) {
  if (line < 0 || line >= line_count(buffer)) return;
  GtkTextIter start, end;
  gtk_text_buffer_get_iter_at_line(buffer, &start, line);
  end = start;
  if (!gtk_text_iter_forward_line(&end)) gtk_text_buffer_get_end_iter(buffer, &end);
  gtk_text_buffer_delete(buffer, &start, &end);
}

intptr_t insert(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  hvx_gtk_cmd_text text(c);
  int lines = line_count(buffer);
  int line = c.index > 0 ? c.index : 0;
  switch (hvx_lv_insert_place(lines, c.index)) {
    case hvx_lv_line_place::whole: gtk_text_buffer_set_text(buffer, text.c_str(), -1); break;
    case hvx_lv_line_place::append:
      append_line(buffer, text.c_str());
      line = lines;
      break;
    case hvx_lv_line_place::replace: replace_line(buffer, line, text.c_str()); break;
  }
  if (hvx_lv_is_today(text.c_str())) mark_today(buffer, line);
  return c.index;
}

void set_line(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  if (hvx_lv_other_column(c.value)) return;
  hvx_gtk_text text(hvx_lv_cell_text(c.value, c.data));
  switch (hvx_lv_set_place(line_count(buffer), c.index)) {
    case hvx_lv_line_place::whole: gtk_text_buffer_set_text(buffer, text.c_str(), -1); break;
    case hvx_lv_line_place::replace: replace_line(buffer, c.index, text.c_str()); break;
    case hvx_lv_line_place::append: append_line(buffer, text.c_str()); break;
  }
}

void copy_line(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  if (hvx_lv_other_column(c.value) || c.index < 0 || c.index >= line_count(buffer)) {
    hvx_gtk_copy_out(c.data, HVX_LV_CELL_BUFFER, "");
    return;
  }
  char* line = line_text(buffer, c.index);
  hvx_gtk_copy_out(c.data, HVX_LV_CELL_BUFFER, line);
  g_free(line);
}

void select(GtkTextView* view, GtkTextBuffer* buffer, int line) {
  if (line < 0 || line >= line_count(buffer)) return;
  hvx_gtk_lv_select_line(buffer, line);
  GtkTextIter start;
  gtk_text_buffer_get_iter_at_line(buffer, &start, line);
  gtk_text_view_scroll_to_iter(view, &start, 0, FALSE, 0, 0);
}

intptr_t find(GtkTextBuffer* buffer, const hvx_gtk_command& c) {
  hvx_gtk_cmd_text wanted(c);
  int lines = line_count(buffer);
  for (int line = 0; line < lines; ++line) {
    char* text = line_text(buffer, line);
    bool same = std::strcmp(text, wanted.c_str()) == 0;
    g_free(text);
    if (same) return line;
  }
  return -1;
}

}  // namespace

void hvx_gtk_lv_select_line(GtkTextBuffer* buffer, int line) {
  GtkTextTag* selection = tag(buffer, HVX_LV_SEL);
  GtkTextIter all_start, all_end, start, end;
  gtk_text_buffer_get_bounds(buffer, &all_start, &all_end);
  gtk_text_buffer_remove_tag(buffer, selection, &all_start, &all_end);
  line_bounds(buffer, line, &start, &end);
  gtk_text_buffer_apply_tag(buffer, selection, &start, &end);
  hvx_gtk_set_data_int(buffer, HVX_LV_SEL, line);
}

void hvx_gtk_configure_line_list(GtkWidget* scrolled, GtkTextView* view) {
  GtkWidget* widget = GTK_WIDGET(view);
  gtk_widget_set_name(widget, kViewName);
  gtk_text_view_set_editable(view, FALSE);
  gtk_text_view_set_cursor_visible(view, FALSE);
  gtk_text_view_set_wrap_mode(view, GTK_WRAP_NONE);
  gtk_text_view_set_monospace(view, FALSE);
  gtk_text_view_set_left_margin(view, 4);
  gtk_text_view_set_right_margin(view, 4);
  gtk_text_view_set_top_margin(view, 2);
  gtk_text_view_set_bottom_margin(view, 2);
  gtk_text_view_set_pixels_above_lines(view, 5);
  gtk_text_view_set_pixels_below_lines(view, 5);
  gtk_widget_set_can_focus(widget, FALSE);
  gtk_widget_set_hexpand(widget, TRUE);
  gtk_widget_set_vexpand(widget, TRUE);
  gtk_widget_set_halign(widget, GTK_ALIGN_FILL);
  gtk_widget_set_valign(widget, GTK_ALIGN_FILL);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(shared_provider()), kTextListPriority);
  gtk_scrolled_window_set_kinetic_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
  gtk_widget_set_can_focus(scrolled, FALSE);
  hvx_gtk_set_data_int(gtk_text_view_get_buffer(view), HVX_LV_SEL, -1);
}

intptr_t hvx_gtk_text_list_command(GtkTextView* view, const hvx_gtk_command& c) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  switch (c.command) {
    case HVX_LV_CLEAR: clear(view, buffer); return 0;
    case HVX_LV_DELETE: remove_line(buffer, c.index); return 0;
    case HVX_LV_INSERT: return insert(buffer, c);
    case HVX_LV_ADD_COLUMN: return c.index;
    case HVX_LV_SET_CELL: set_line(buffer, c); return 0;
    case HVX_LV_GET_CELL: copy_line(buffer, c); return 0;
    case HVX_LV_SELECT: select(view, buffer, c.index); return 0;
    case HVX_LV_SELECTED: return hvx_gtk_data_int(buffer, HVX_LV_SEL);
    case HVX_LV_FIND: return find(buffer, c);
    case HVX_LV_COUNT: return line_count(buffer);
    default: return 0;
  }
}
