#include "support/desktop.h"

#include <X11/keysym.h>

#include <halvex/controls.h>

#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace hvxtest::desktop {

namespace {

// The client area is the window's content below any menu bar: the GTK
// back end draws and places controls in the toplevel's coordinates.
Window client_window(int32_t window) { return gtk::x_window(window); }

KeySym keysym_of(int vk) {
  if (vk >= '0' && vk <= '9') return static_cast<KeySym>(XK_0 + (vk - '0'));
  if (vk >= 'A' && vk <= 'Z') return static_cast<KeySym>(XK_a + (vk - 'A'));
  switch (vk) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0D: return XK_Return;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    case 0x11: return XK_Control_L;
    case 0x23: return XK_End;
    case 0x24: return XK_Home;
    default: return NoSymbol;
  }
}

GtkWidget* toplevel_of(int32_t window) {
  return static_cast<GtkWidget*>(hvx_lookup_window_platform(window));
}

// A widget's rectangle in the window's coordinates, once allocated.
bool area_of(int32_t window, GtkWidget* widget, GdkRectangle part, Area* area) {
  if (!widget || part.width <= 0 || part.height <= 0) return false;
  if (!gtk_widget_translate_coordinates(widget, toplevel_of(window), part.x, part.y, &area->x,
                                        &area->y))
    return false;
  area->width = part.width;
  area->height = part.height;
  return true;
}

bool tree_cell(int32_t window, GtkTreeView* view, int row, int column, Area* area) {
  GtkTreeViewColumn* shown = gtk_tree_view_get_column(view, column);
  if (!shown) return false;
  GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
  GdkRectangle cell{};
  gtk_tree_view_get_cell_area(view, path, shown, &cell);
  gtk_tree_path_free(path);
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x, cell.y, &cell.x, &cell.y);
  return area_of(window, GTK_WIDGET(view), cell, area);
}

bool text_line(int32_t window, GtkTextView* view, int row, Area* area) {
  GtkTextIter line;
  gtk_text_buffer_get_iter_at_line(gtk_text_view_get_buffer(view), &line, row);
  GdkRectangle where{};
  gtk_text_view_get_line_yrange(view, &line, &where.y, &where.height);
  where.width = gtk_widget_get_allocated_width(GTK_WIDGET(view));
  gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, 0, where.y, &where.x,
                                        &where.y);
  return area_of(window, GTK_WIDGET(view), where, area);
}

GtkWidget* tab_part(GtkWidget* tab, bool close_button) {
  if (!GTK_IS_CONTAINER(tab)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(tab));
  GList* chosen = close_button ? g_list_last(children) : children;
  GtkWidget* part = chosen ? GTK_WIDGET(chosen->data) : nullptr;
  g_list_free(children);
  return part;
}

}  // namespace

bool list_cell(int32_t window, int32_t list, int row, int column, Area* area) {
  auto* widget = static_cast<GtkWidget*>(GetControlWidget(window, list));
  if (!widget) return false;
  gpointer lines = g_object_get_data(G_OBJECT(widget), "hvx-lv-textview");
  gpointer tree = g_object_get_data(G_OBJECT(widget), "hvx-tree-view");
  return loop_until([&] {
    if (GTK_IS_TEXT_VIEW(lines)) return column == 0 && text_line(window, GTK_TEXT_VIEW(lines), row, area);
    return GTK_IS_TREE_VIEW(tree) && tree_cell(window, GTK_TREE_VIEW(tree), row, column, area);
  });
}

bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area) {
  auto* book = static_cast<GtkWidget*>(GetControlWidget(window, notebook));
  if (!GTK_IS_NOTEBOOK(book)) return false;
  return loop_until([&] {
    GtkWidget* page = gtk_notebook_get_nth_page(GTK_NOTEBOOK(book), index);
    GtkWidget* part = page ? tab_part(gtk_notebook_get_tab_label(GTK_NOTEBOOK(book), page), close_button) : nullptr;
    if (!part || !gtk_widget_get_mapped(part)) return false;
    GdkRectangle whole{0, 0, gtk_widget_get_allocated_width(part), gtk_widget_get_allocated_height(part)};
    return area_of(window, part, whole, area);
  });
}

bool page_focused(void* page) {
  if (!GTK_IS_BIN(page)) return false;
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(page));
  return view && gtk_widget_has_focus(view);
}

bool loop_until(const std::function<bool()>& condition, int timeout_ms) {
  return gtk::loop_until(condition, timeout_ms);
}

void loop_for(int ms) { gtk::loop_for(ms); }

bool shown(int32_t window) { return gtk::viewable(window); }

bool focus(int32_t window) { return gtk::focus_window(window); }

void click(int32_t window, int x, int y) { x11::click(client_window(window), x, y); }

void key_down(int vk) { x11::key_down(keysym_of(vk)); }
void key_up(int vk) { x11::key_up(keysym_of(vk)); }
void key_tap(int vk) { x11::key_tap(keysym_of(vk)); }

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
}

uint32_t pixel(int32_t window, int x, int y) {
  Window native = client_window(window);
  return native ? x11::pixel(native, x, y) : kNoPixel;
}

bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return pixel(window, x, y) == expected; }, timeout_ms);
}

void request_close(int32_t window) { x11::request_close(client_window(window)); }

}  // namespace hvxtest::desktop
