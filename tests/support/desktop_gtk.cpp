#include "support/desktop.h"

#include <X11/keysym.h>
#include <gtk/gtk.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <halvex/controls.h>

#include "core/window/window_table.h"
#include "gtk/menus/gtk_menu_state.h"
#include "screen2d/gtk/gtk_screen.h"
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
    case 0x23: return XK_End;
    case 0x24: return XK_Home;
    case 0x70: return XK_F1;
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

// The whole of a widget, in its own coordinates.
GdkRectangle allocated(GtkWidget* widget) {
  return GdkRectangle{0, 0, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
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

bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area,
                  int timeout_ms) {
  auto* book = static_cast<GtkWidget*>(GetControlWidget(window, notebook));
  if (!GTK_IS_NOTEBOOK(book)) return false;
  return loop_until([&] {
    GtkWidget* page = gtk_notebook_get_nth_page(GTK_NOTEBOOK(book), index);
    GtkWidget* part = page ? tab_part(gtk_notebook_get_tab_label(GTK_NOTEBOOK(book), page), close_button) : nullptr;
    if (!part || !gtk_widget_get_mapped(part)) return false;
    GdkRectangle whole{0, 0, gtk_widget_get_allocated_width(part), gtk_widget_get_allocated_height(part)};
    return area_of(window, part, whole, area);
  }, timeout_ms);
}

bool notebook_page(int32_t window, int32_t notebook, Area* whole, Area* page) {
  auto* book = static_cast<GtkWidget*>(GetControlWidget(window, notebook));
  if (!GTK_IS_NOTEBOOK(book)) return false;
  return loop_until([&] {
    int current = gtk_notebook_get_current_page(GTK_NOTEBOOK(book));
    GtkWidget* shown = current >= 0 ? gtk_notebook_get_nth_page(GTK_NOTEBOOK(book), current) : nullptr;
    if (!shown || !gtk_widget_get_mapped(shown) || !gtk_widget_get_mapped(book)) return false;
    return area_of(window, book, allocated(book), whole) &&
           area_of(window, shown, allocated(shown), page);
  });
}

int list_column_width(int32_t window, int32_t list, int column) {
  auto* widget = static_cast<GtkWidget*>(GetControlWidget(window, list));
  gpointer tree = widget ? g_object_get_data(G_OBJECT(widget), "hvx-tree-view") : nullptr;
  GtkTreeViewColumn* shown = GTK_IS_TREE_VIEW(tree) ? gtk_tree_view_get_column(GTK_TREE_VIEW(tree), column) : nullptr;
  return shown ? gtk_tree_view_column_get_width(shown) : -1;
}

int list_room(int32_t window, int32_t list) {
  auto* widget = static_cast<GtkWidget*>(GetControlWidget(window, list));
  gpointer tree = widget ? g_object_get_data(G_OBJECT(widget), "hvx-tree-view") : nullptr;
  return GTK_IS_WIDGET(tree) ? gtk_widget_get_allocated_width(GTK_WIDGET(tree)) : -1;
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

void button_down(int32_t window, int x, int y) {
  x11::move_pointer(client_window(window), x, y);
  x11::button_down(1);
}

void button_up() { x11::button_up(1); }

void key_down(int vk) { x11::key_down(keysym_of(vk)); }
void key_up(int vk) { x11::key_up(keysym_of(vk)); }
void key_tap(int vk) { x11::key_tap(keysym_of(vk)); }

namespace {

KeySym path_keysym(char c) {
  switch (c) {
    case '/': return XK_slash;
    case '.': return XK_period;
    case '-': return XK_minus;
    case '\\': return XK_backslash;
    default: return NoSymbol;
  }
}

}  // namespace

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    if (KeySym path = path_keysym(c)) {
      x11::key_tap(path);
    } else if (c == ':') {
      x11::key_down(XK_Shift_L);
      x11::key_tap(XK_semicolon);
      x11::key_up(XK_Shift_L);
    } else {
      key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
  }
}

// The dialog is a toolkit dialog on screen that is none of the program's
// windows.
struct DialogAnswer::State {
  std::function<void()> act;
  gint64 deadline;
  guint source = 0;
  bool answered = false;
  std::string title;
};

namespace {

GtkWidget* g_answered_dialog = nullptr;

GtkWidget* shown_dialog() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* at = windows; at && !found; at = at->next)
    if (GTK_IS_DIALOG(at->data) && gtk_widget_get_mapped(GTK_WIDGET(at->data)) &&
        !hvx_find_open_window_by_platform(at->data))
      found = GTK_WIDGET(at->data);
  g_list_free(windows);
  return found;
}

gboolean poll_dialog(gpointer data) {
  auto* state = static_cast<DialogAnswer::State*>(data);
  GtkWidget* dialog = shown_dialog();
  if (!dialog) {
    if (g_get_monotonic_time() < state->deadline) return G_SOURCE_CONTINUE;
    state->source = 0;
    return G_SOURCE_REMOVE;
  }
  state->source = 0;
  x11::focus(x11::window_of(dialog));
  gtk::pump();
  const char* title = gtk_window_get_title(GTK_WINDOW(dialog));
  state->title = title ? title : "";
  g_answered_dialog = dialog;
  state->act();
  g_answered_dialog = nullptr;
  state->answered = true;
  return G_SOURCE_REMOVE;
}

// A label as shown: the mnemonic's underscore is not part of it.
std::string shown_label(const char* label) {
  std::string shown;
  for (; *label; ++label)
    if (*label != '_') shown += *label;
  return shown;
}

GtkWidget* button_labelled(GtkWidget* widget, const char* label) {
  if (GTK_IS_BUTTON(widget) && gtk_widget_get_mapped(widget)) {
    const char* own = gtk_button_get_label(GTK_BUTTON(widget));
    if (own && shown_label(own) == label) return widget;
  }
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* at = children; at && !found; at = at->next)
    found = button_labelled(GTK_WIDGET(at->data), label);
  g_list_free(children);
  return found;
}

}  // namespace

DialogAnswer::DialogAnswer(std::function<void()> act, int timeout_ms)
    : state_(new State{std::move(act), g_get_monotonic_time() + timeout_ms * 1000LL, 0, false, {}}) {
  // The file chooser keeps its settings in memory only, not in the desktop's.
  g_setenv("GSETTINGS_BACKEND", "memory", TRUE);
  state_->source = g_timeout_add(50, poll_dialog, state_.get());
}

DialogAnswer::~DialogAnswer() {
  if (state_->source) g_source_remove(state_->source);
}

bool DialogAnswer::answered() const { return state_->answered; }
std::string DialogAnswer::title() const { return state_->title; }

namespace {

struct Repeat {
  std::function<void()> act;
  GtkWidget* dialog;
  gint64 deadline;
  bool answered = false;
};

void on_response(GtkDialog*, gint, gpointer data) { static_cast<Repeat*>(data)->answered = true; }

gboolean repeat_tick(gpointer data) {
  auto* repeat = static_cast<Repeat*>(data);
  if (repeat->answered || !gtk_widget_get_mapped(repeat->dialog) ||
      g_get_monotonic_time() > repeat->deadline) {
    g_signal_handlers_disconnect_by_data(repeat->dialog, repeat);
    g_object_unref(repeat->dialog);
    delete repeat;
    return G_SOURCE_REMOVE;
  }
  repeat->act();
  return G_SOURCE_CONTINUE;
}

}  // namespace

// Each repetition runs from the dialog's own loop, not nested in the answer.
void repeat_until_dialog_answers(std::function<void()> act) {
  if (!g_answered_dialog) return;
  auto* repeat = new Repeat{std::move(act), GTK_WIDGET(g_object_ref(g_answered_dialog)),
                            g_get_monotonic_time() + 5 * G_USEC_PER_SEC};
  g_signal_connect(repeat->dialog, "response", G_CALLBACK(on_response), repeat);
  repeat->act();
  g_timeout_add(100, repeat_tick, repeat);
}

bool click_dialog_button(const char* label) {
  GtkWidget* button = g_answered_dialog ? button_labelled(g_answered_dialog, label) : nullptr;
  if (!button) return false;
  gtk::click_widget(button);
  return true;
}

uint32_t pixel(int32_t window, int x, int y) {
  Window native = client_window(window);
  return native ? x11::pixel(native, x, y) : kNoPixel;
}

// The own screen's drawing area fills its window.
uint32_t screen2d_pixel(int x, int y) {
  GtkWidget* window = hvx_2d_screen().attached ? nullptr : hvx_2d_screen().window;
  return window && gtk_widget_get_window(window) ? x11::pixel(x11::window_of(window), x, y)
                                                 : kNoPixel;
}

bool focus_screen2d() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.window || !screen.area || !gtk_widget_get_window(screen.window)) return false;
  x11::focus(x11::window_of(screen.window));
  return loop_until([&] {
    return gtk_widget_has_focus(screen.area) &&
           gtk_window_has_toplevel_focus(GTK_WINDOW(screen.window));
  });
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
