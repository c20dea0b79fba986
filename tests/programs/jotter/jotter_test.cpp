// JOTTER used as a user uses it: the program's own module runs its loop
// while a scripted user types and clicks through menus and dialogs with
// real X input, one step after another.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <halvex.h>

#include "core/program_state.h"
#include "gtk/window/gtk_window.h"
#include "support/child_process.h"
#include "support/gtk_print_dialog.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

// Drives the program from inside its own main loop. The test queues small steps, hands them to a
// timer-driven object and then calls the program's entry point, which blocks until the script has
// closed the window. The steps look widgets up in the live GTK tree, send X input and return false
// until they can act, so waiting happens between ticks and the loop stays free to handle the
// events. Results that outlive a step are stored in the test's locals and compared once the
// program has returned.
int __halvex_program_start();  // the module's body

namespace {

namespace x11 = hvxtest::x11;
using hvxtest::gtk::click_widget;

// Depth-first search that tests a widget before its descendants and returns the first match, or
// null. A submenu is not a container child of its menu item, so it is followed separately; without
// that, drop-down entries would not be found.
GtkWidget* find_widget(GtkWidget* root, const std::function<bool(GtkWidget*)>& match) {
  if (match(root)) return root;
  GtkWidget* found = nullptr;
  if (GTK_IS_MENU_ITEM(root))
    if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(root)))
      found = find_widget(submenu, match);
  if (!found && GTK_IS_CONTAINER(root)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    for (GList* at = children; at && !found; at = at->next)
      found = find_widget(GTK_WIDGET(at->data), match);
    // The list belongs to the caller but the widgets in it do not, so only the list is freed.
    g_list_free(children);
  }
  return found;
}

GtkWidget* main_window() { return hvx_gtk_toplevel(g_main_window_handle); }

// The label is compared with its mnemonic underscore, so callers pass "_File", not "File". Null
// while the main window or the item does not exist, which lets a step simply try again.
GtkWidget* menu_item(const char* label) {
  GtkWidget* top = main_window();
  return top ? find_widget(top, [&](GtkWidget* w) {
    return GTK_IS_MENU_ITEM(w) && g_strcmp0(gtk_menu_item_get_label(GTK_MENU_ITEM(w)), label) == 0;
  })
             : nullptr;
}

GtkWidget* text_view() {
  GtkWidget* top = main_window();
  return top ? find_widget(top, [](GtkWidget* w) { return GTK_IS_TEXT_VIEW(w); }) : nullptr;
}

// Needs an existing text view. Steps use it to poll for typed text, because key events arrive only
// after the step that sent them has returned to the loop.
std::string note_text() {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_view()));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  std::string result = text;
  g_free(text);
  return result;
}

// The mapped top-level of this type, other than the main window.
GtkWidget* shown(GType type) {
  // The main window is left out because a broad type could match it too; the type check also
  // accepts derived types.
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* at = windows; at && !found; at = at->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(at->data, type) && at->data != main_window() &&
        gtk_widget_get_mapped(GTK_WIDGET(at->data)))
      found = GTK_WIDGET(at->data);
  g_list_free(windows);
  return found;
}

// Unlike the search by type, this one can return the main window if the title is equal.
GtkWidget* shown_titled(const char* title) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* at = windows; at && !found; at = at->next)
    if (gtk_widget_get_mapped(GTK_WIDGET(at->data)) &&
        g_strcmp0(gtk_window_get_title(GTK_WINDOW(at->data)), title) == 0)
      found = GTK_WIDGET(at->data);
  g_list_free(windows);
  return found;
}

// GTK registers a type on first use, so the name is unknown until then; that gives 0 and is
// treated as "not shown yet".
GtkWidget* shown_by_name(const char* type_name) {
  GType type = g_type_from_name(type_name);
  return type ? shown(type) : nullptr;
}

// For these ASCII characters the X keysym equals the character code, 'a' being 0x61 in both, so a
// cast is enough.
void type_text(const std::string& text) {
  for (char c : text) x11::key_tap(c == ' ' ? XK_space : c == '/' ? XK_slash : c == '.' ? XK_period
                                                                                        : static_cast<KeySym>(c));
}

// Accepts null, so a lookup result can be passed straight in. GTK gives a widget a 1 by 1
// allocation before layout, so a width above 1 means it has a real place to click.
bool usable(GtkWidget* widget) {
  return widget && gtk_widget_get_mapped(widget) && gtk_widget_get_allocated_width(widget) > 1;
}

// Usable where the user sees it: the library lays a new window out off the
// screen before it shows it at its place, and a tick may come meanwhile.
bool on_screen(GtkWidget* widget) {
  int x = -1, y = -1;
  return usable(widget) && x11::origin(x11::window_of(gtk_widget_get_toplevel(widget)), &x, &y) &&
         x >= 0 && y >= 0;
}

// Everything the X server sent the program so far has been handled: a
// repeated click then cannot pile up behind one still on its way.
bool settled() {
  gdk_display_sync(gdk_display_get_default());
  return !gtk_events_pending();
}

// Keys go where the focus is when the X server takes them: they are typed
// only once the widget holds the focus on the screen. Until then each tick
// gives it the focus again, as a user clicks into a field before typing.
std::function<bool()> type_into(std::function<GtkWidget*()> target, std::function<void()> keys) {
  return [=] {
    GtkWidget* widget = target();
    if (!widget || !on_screen(widget)) return false;
    if (!gtk_widget_has_focus(widget)) {
      if (!settled()) return false;
      x11::focus(x11::window_of(gtk_widget_get_toplevel(widget)));
      click_widget(widget);
      return false;
    }
    keys();
    return true;
  };
}

std::function<bool()> type_into(std::function<GtkWidget*()> target, const std::string& text) {
  return type_into(std::move(target), [text] { type_text(text); });
}

// A script of steps; each acts and answers whether it is done, and is
// asked again on the next tick until it is.
class User {
 public:
  // Both timers hold this object's address, so it must stay in place until the destructor removes
  // them. The 60 second limit covers the whole script, not a single step.
  explicit User(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
    source_ = g_timeout_add(60, tick, this);
    watchdog_ = g_timeout_add_seconds(60, give_up, this);
  }
  ~User() {
    // The source is 0 once the script has finished, since the tick then removed itself; removing
    // it again would make GLib complain.
    if (source_) g_source_remove(source_);
    g_source_remove(watchdog_);
  }
  std::size_t done() const { return next_; }

 private:
  static gboolean tick(gpointer data) {
    auto* self = static_cast<User*>(data);
    // At most one step runs per tick. One that returns false runs again from its start, so a step
    // must check its conditions before it clicks or types.
    if (self->next_ < self->steps_.size() && self->steps_[self->next_]()) ++self->next_;
    if (self->next_ < self->steps_.size()) return G_SOURCE_CONTINUE;
    self->source_ = 0;
    return G_SOURCE_REMOVE;
  }
  // The program's loop only ends when the script does: a step that never
  // completes ends the test.
  static gboolean give_up(gpointer data) {
    auto* self = static_cast<User*>(data);
    std::fprintf(stderr, "step %zu of %zu never completed\n", self->next_ + 1, self->steps_.size());
    std::_Exit(1);
  }
  std::vector<std::function<bool()>> steps_;
  std::size_t next_ = 0;
  guint source_ = 0;
  guint watchdog_ = 0;
};

// A click reaches a window only once no other holds the pointer (a menu
// closing after its item, a dialog going): clicks that open or answer are
// repeated on each tick until they take effect.

// Opens a drop-down by its title, then clicks an item: two steps.
void pick(std::vector<std::function<bool()>>& steps, const char* title, const char* item) {
  steps.push_back([=] {
    GtkWidget* t = menu_item(title);
    if (!on_screen(t)) return false;
    GtkWidget* drop_down = gtk_menu_item_get_submenu(GTK_MENU_ITEM(t));
    if (drop_down && gtk_widget_get_visible(drop_down)) return true;
    if (!settled()) return false;
    click_widget(t);
    return false;
  });
  steps.push_back([=] {
    GtkWidget* i = menu_item(item);
    if (!on_screen(i)) return false;
    click_widget(i);
    return true;
  });
}

// Clicks the button of a shown dialog that gives `response` until the
// dialog goes.
std::function<bool()> answer(GType type, gint response) {
  auto clicked = std::make_shared<bool>(false);
  return [=] {
    GtkWidget* dialog = shown(type);
    if (!dialog) return *clicked;
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    if (!on_screen(button) || !settled()) return false;
    click_widget(button);
    *clicked = true;
    return false;
  };
}

// A file that cannot be opened yields an empty string, the same as an empty one, which callers use
// as "not there yet".
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(Jotter, WritesSavesFindsPrintsAndCloses) {
  // Lower-case letters and digits only: they are typed without Shift.
  const std::string folder = "/tmp/hvx-jotter-" + std::to_string(getpid());
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(chdir(folder.c_str()), 0);  // where the file printer writes
  setenv("HOME", folder.c_str(), 1);
  setenv("GSETTINGS_BACKEND", "memory", 1);
  const std::string saved = folder + "/note.txt";
  std::string saved_text, text_after_new;
  int selection_start = -1, selection_end = -1;

  std::vector<std::function<bool()>> steps;
  steps.push_back([] {  // only the file printer: no print server is asked for its printers
    if (!gtk_settings_get_default()) return false;
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
    return true;
  });
  steps.push_back(type_into(text_view, "hello world"));
  steps.push_back([] { return note_text() == "hello world"; });
  pick(steps, "_File", "Save _As...");
  // Type the path over the proposed name; Enter again until the chooser takes it.
  steps.push_back(type_into(
      [] {
        GtkWidget* chooser = shown(GTK_TYPE_FILE_CHOOSER_DIALOG);
        GtkWidget* field = chooser ? gtk_window_get_focus(GTK_WINDOW(chooser)) : nullptr;
        return field && GTK_IS_ENTRY(field) ? field : nullptr;
      },
      [&] {
        x11::key_down(XK_Control_L);
        x11::key_tap(XK_a);
        x11::key_up(XK_Control_L);
        type_text(saved);
      }));
  steps.push_back([&] {
    if (!shown(GTK_TYPE_FILE_CHOOSER_DIALOG)) return true;
    x11::key_tap(XK_Return);
    return false;
  });
  steps.push_back([&] {
    saved_text = read_file(saved);
    return !saved_text.empty();
  });
  steps.push_back(type_into(text_view, " more"));  // an edit, then New asks first
  steps.push_back([] { return note_text() == "hello world more"; });
  pick(steps, "_File", "_New");
  steps.push_back(answer(GTK_TYPE_MESSAGE_DIALOG, 0));
  steps.push_back([&] {
    if (shown(GTK_TYPE_MESSAGE_DIALOG)) return false;
    text_after_new = note_text();
    return true;
  });
  steps.push_back(type_into(text_view, "find the word here"));
  steps.push_back([] { return note_text() == "find the word here"; });
  pick(steps, "_Edit", "_Find...");
  steps.push_back([] {  // the Find dialog: its field has the focus
    GtkWidget* dialog = shown_titled("Find");
    if (!dialog) return false;
    GtkWidget* entry = find_widget(dialog, [](GtkWidget* w) { return GTK_IS_ENTRY(w); });
    if (!on_screen(entry) || !gtk_widget_has_focus(entry)) return false;
    type_text("word");
    return true;
  });
  auto find_clicked = std::make_shared<bool>(false);
  steps.push_back([=] {  // Find Next until the dialog goes
    GtkWidget* dialog = shown_titled("Find");
    if (!dialog) return *find_clicked;
    GtkWidget* entry = find_widget(dialog, [](GtkWidget* w) { return GTK_IS_ENTRY(w); });
    if (g_strcmp0(gtk_entry_get_text(GTK_ENTRY(entry)), "word") != 0 || !settled()) return false;
    click_widget(find_widget(dialog, [](GtkWidget* w) {
      return GTK_IS_BUTTON(w) && g_strcmp0(gtk_button_get_label(GTK_BUTTON(w)), "Find Next") == 0;
    }));
    *find_clicked = true;
    return false;
  });
  steps.push_back([&] {
    GtkTextIter start, end;
    if (!gtk_text_buffer_get_selection_bounds(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_view())),
                                              &start, &end))
      return false;
    selection_start = gtk_text_iter_get_offset(&start);
    selection_end = gtk_text_iter_get_offset(&end);
    return true;
  });
  pick(steps, "_File", "_Print...");
  auto print_clicked = std::make_shared<bool>(false);
  steps.push_back([=] {  // "Print to File", then Print until the dialog goes
    GtkWidget* dialog = shown_by_name("GtkPrintUnixDialog");
    if (!dialog) return *print_clicked;
    if (settled() && hvxtest::gtk::print_to_file(dialog)) *print_clicked = true;
    return false;
  });
  steps.push_back([&] { return !hvxtest::shell_output("ls " + folder + "/*.pdf 2>/dev/null").empty(); });
  pick(steps, "_Help", "_About Jotter");
  steps.push_back(answer(GTK_TYPE_MESSAGE_DIALOG, GTK_RESPONSE_OK));
  steps.push_back([] {  // close the window: unsaved text, so it asks first
    if (shown(GTK_TYPE_MESSAGE_DIALOG)) return false;
    x11::request_close(x11::window_of(main_window()));
    return true;
  });
  // The last answer ends the program's loop: no tick comes to see it done.
  steps.push_back(answer(GTK_TYPE_MESSAGE_DIALOG, 0));
  const std::size_t before_last = steps.size() - 1;

  User user(std::move(steps));
  EXPECT_EQ(__halvex_program_start(), 0);
  EXPECT_EQ(user.done(), before_last);
  EXPECT_EQ(saved_text, "hello world");
  EXPECT_EQ(text_after_new, "");
  EXPECT_EQ(selection_start, 9);
  EXPECT_EQ(selection_end, 13);
  std::string pdf = hvxtest::shell_output("ls " + folder + "/*.pdf | head -n 1 | tr -d '\\n'");
  EXPECT_NE(hvxtest::shell_output("pdftotext '" + pdf + "' -").find("find the word here"), std::string::npos);
  hvxtest::shell_output("rm -rf '" + folder + "'");
}

}  // namespace
