#include "support/desktop.h"

#include <X11/keysym.h>

#include "core/window/window_table.h"
#include "gtk/menus/gtk_menu_state.h"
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
    case 0x10: return XK_Shift_L;
    case 0x11: return XK_Control_L;
    case 0x12: return XK_Alt_L;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    default: return NoSymbol;
  }
}

GList* children_of(GtkWidget* shell) { return gtk_container_get_children(GTK_CONTAINER(shell)); }

// Depth first through a drop-down and the popups inside it.
bool find_item(GtkWidget* menu, int32_t id, int depth, MenuItem& out) {
  GList* items = children_of(menu);
  bool found = false;
  for (GList* at = items; at && !found; at = at->next) {
    GtkWidget* item = GTK_WIDGET(at->data);
    int32_t own = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), HVX_KEY_MENU_ID));
    if (own == id) {
      found = true;
      out = {true, gtk_widget_get_sensitive(item) != 0,
             GTK_IS_CHECK_MENU_ITEM(item) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)),
             depth};
    } else if (GTK_IS_MENU_ITEM(item)) {
      if (GtkWidget* popup = gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)))
        found = find_item(popup, id, depth + 1, out);
    }
  }
  g_list_free(items);
  return found;
}

GtkWidget* bar_of(int32_t window) { return hvx_gtk_menu_bar(hvx_find_open_window(window)); }

GtkWidget* title_at(int32_t window, int position) {
  GtkWidget* bar = bar_of(window);
  if (!bar) return nullptr;
  GList* titles = children_of(bar);
  GList* at = g_list_nth(titles, static_cast<guint>(position));
  GtkWidget* title = at ? GTK_WIDGET(at->data) : nullptr;
  g_list_free(titles);
  return title;
}

}  // namespace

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

MenuItem menu_item(int32_t window, int32_t id) {
  MenuItem out;
  for (int t = 0; GtkWidget* title = title_at(window, t); ++t)
    if (GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title)))
      if (find_item(menu, id, 0, out)) break;
  return out;
}

int menu_titles(int32_t window) {
  GtkWidget* bar = bar_of(window);
  if (!bar) return 0;
  GList* titles = children_of(bar);
  int count = static_cast<int>(g_list_length(titles));
  g_list_free(titles);
  return count;
}

bool menu_title_enabled(int32_t window, int position) {
  GtkWidget* title = title_at(window, position);
  return title && gtk_widget_get_sensitive(title);
}

}  // namespace hvxtest::desktop
