#include "support/desktop.h"

#include <X11/keysym.h>
#include <gtk/gtk.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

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
    default: return NoSymbol;
  }
}

}  // namespace

bool loop_until(const std::function<bool()>& condition, int timeout_ms) {
  return gtk::loop_until(condition, timeout_ms);
}

void loop_for(int ms) { gtk::loop_for(ms); }

bool shown(int32_t window) { return gtk::viewable(window); }

bool focus(int32_t window) { return gtk::focus_window(window); }

bool focus_control(int32_t window, int32_t id) {
  auto* control = static_cast<GtkWidget*>(GetControlWidget(window, id));
  if (!GTK_IS_WIDGET(control) || !focus(window)) return false;
  std::free(SETFOCUS(window, id));
  return loop_until([control] {
    GtkWidget* top = gtk_widget_get_toplevel(control);
    GtkWidget* focused = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focused && gtk_widget_get_mapped(focused) &&
           (focused == control || gtk_widget_is_ancestor(focused, control));
  });
}

void click(int32_t window, int x, int y) { x11::click(client_window(window), x, y); }

void key_down(int vk) { x11::key_down(keysym_of(vk)); }
void key_up(int vk) { x11::key_up(keysym_of(vk)); }
void key_tap(int vk) { x11::key_tap(keysym_of(vk)); }

uint32_t pixel(int32_t window, int x, int y) {
  Window native = client_window(window);
  return native ? x11::pixel(native, x, y) : kNoPixel;
}

void request_close(int32_t window) { x11::request_close(client_window(window)); }

std::string status_text(int32_t window, int32_t id, int pane) {
  auto* bar = static_cast<GtkWidget*>(GetControlWidget(window, id));
  if (!GTK_IS_CONTAINER(bar)) return "<none>";
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  gpointer label = g_list_nth_data(children, static_cast<guint>(pane));
  g_list_free(children);
  return GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "<none>";
}

PageEdge::PageEdge() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
  void* block = mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  base_ = static_cast<char*>(block);
  mprotect(base_ + size_, size_, PROT_NONE);
}

PageEdge::~PageEdge() { munmap(base_, 2 * size_); }

}  // namespace hvxtest::desktop
