#include "gtk/window/gtk_client_size.h"

#include <cstdio>

#include "gtk/window/gtk_window.h"

namespace {

struct Size {
  int w = 0, h = 0;
};

int data_int(GtkWidget* widget, const char* key) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), key));
}

Size template_size(GtkWidget* toplevel, GtkWidget* fixed) {
  Size size{data_int(toplevel, "hvx-dialog-template-w"), data_int(toplevel, "hvx-dialog-template-h")};
  if (size.w <= 0 || size.h <= 0) gtk_widget_get_size_request(fixed, &size.w, &size.h);
  return size;
}

GtkWidget* menu_bar_of(GtkWidget* vbox) {
  if (!vbox || !GTK_IS_CONTAINER(vbox)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(vbox));
  GtkWidget* first = children ? GTK_WIDGET(children->data) : nullptr;
  g_list_free(children);
  return (first && GTK_IS_MENU_BAR(first)) ? first : nullptr;
}

// The height the box gives the bar, known before the window is mapped.
int menu_bar_height(GtkWidget* bar) {
  int height = 0;
  gtk_widget_get_size_request(bar, nullptr, &height);
  if (height > 0) return height;
  gtk_widget_get_preferred_height(bar, nullptr, &height);
  return height > 0 ? height : 30;
}

// The new window size for a realised window, or {0, 0} to leave it.
Size resize_target(Size need, Size tmpl, Size alloc, Size win) {
  bool short_w = alloc.w < tmpl.w && win.w < need.w;
  bool short_h = alloc.h < tmpl.h && win.h < need.h;
  if (alloc.w > 0 && alloc.h > 0 && (alloc.w < 16 || alloc.h < 16)) return need;
  if (alloc.w >= 16 && alloc.h >= 16) {
    if (short_w) return short_h ? need : Size{need.w, win.h};
    return short_h ? Size{win.w, need.h} : Size{};
  }
  if (alloc.h <= 0 && alloc.w >= 16 && short_w) return Size{need.w, win.h};
  return Size{};
}

void write_diagnostic(GtkWidget* toplevel, Size tmpl, int bar_h, Size need, Size win, Size alloc,
                      bool realized) {
  if (!g_getenv("HVX_DIALOG_DIAG")) return;
  std::fprintf(stderr,
               "HVX_DIALOG_DIAG: template=%dx%d menubar_h=%d need=%dx%d win_cur=%dx%d "
               "fixed_alloc=%dx%d realized=%d scale=%d\n",
               tmpl.w, tmpl.h, bar_h, need.w, need.h, win.w, win.h, alloc.w, alloc.h,
               realized ? 1 : 0, gtk_widget_get_scale_factor(toplevel));
}

void set_minimum_size(GtkWindow* window, Size need) {
  GdkGeometry hints{};
  hints.min_width = need.w;
  hints.min_height = need.h;
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
}

}  // namespace

void hvx_gtk_apply_client_size(GtkWidget* toplevel) {
  if (!toplevel || !GTK_IS_WINDOW(toplevel)) return;
  GtkWidget* fixed = hvx_gtk_content_area(toplevel);
  if (!fixed || !GTK_IS_FIXED(fixed)) return;
  Size tmpl = template_size(toplevel, fixed);
  if (tmpl.w <= 0 || tmpl.h <= 0) return;
  GtkWidget* vbox = hvx_gtk_vbox(toplevel);
  GtkWidget* bar = menu_bar_of(vbox);
  int bar_h = bar ? menu_bar_height(bar) : 0;
  Size need{tmpl.w, tmpl.h + bar_h};
  if (vbox) gtk_widget_set_size_request(vbox, need.w, need.h);
  GtkWindow* window = GTK_WINDOW(toplevel);
  bool realized = gtk_widget_get_realized(toplevel);
  Size alloc{gtk_widget_get_allocated_width(fixed), gtk_widget_get_allocated_height(fixed)};
  Size win;
  gtk_window_get_size(window, &win.w, &win.h);
  write_diagnostic(toplevel, tmpl, bar_h, need, win, alloc, realized);
  if (!realized) {
    gtk_window_set_default_size(window, need.w, need.h);
  } else {
    Size target = resize_target(need, tmpl, alloc, win);
    if (target.w > 0) gtk_window_resize(window, target.w, target.h);
  }
  set_minimum_size(window, need);
  if (bar_h > 0) g_object_set_data(G_OBJECT(toplevel), "hvx-grew-for-menubar", GINT_TO_POINTER(1));
}
