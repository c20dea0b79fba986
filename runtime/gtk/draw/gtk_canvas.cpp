#include "gtk/draw/gtk_canvas.h"

#include "core/window/layer_hooks.h"
#include "core/window/window_table.h"
#include "gtk/draw/gtk_cairo_colour.h"
#include "gtk/draw/gtk_draw_commands.h"
#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_quark.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int kDefaultWidth = 440;
constexpr int kDefaultHeight = 460;
constexpr uint32_t kWhite = 0xFFFFFF;

// Before layout a widget reports a 1-pixel allocation.
int dimension(int allocated, int fallback) { return allocated >= 2 ? allocated : fallback; }

void canvas_size(GtkWidget* area, int* width, int* height) {
  *width = area ? dimension(gtk_widget_get_allocated_width(area), kDefaultWidth) : kDefaultWidth;
  *height = area ? dimension(gtk_widget_get_allocated_height(area), kDefaultHeight) : kDefaultHeight;
}

template <const char* Key>
int stored_int(GtkWidget* toplevel) {
  return GPOINTER_TO_INT(g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<Key>()));
}

template <const char* Key>
void store_int(GtkWidget* toplevel, int value) {
  g_object_set_qdata(G_OBJECT(toplevel), hvx_gtk_quark<Key>(), GINT_TO_POINTER(value));
}

void forget_canvas(GtkWidget* toplevel) {
  g_object_set_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_CANVAS_SURFACE>(), nullptr);
}

void paint_background(cairo_t* cr, GtkWidget* toplevel) {
  uint32_t background = hvx_gtk_background(toplevel);
  if (background == 0) {
    hvx_gtk_set_source_rgb24(cr, kWhite);
  } else {
    hvx_gtk_set_source_colour(cr, background);
  }
  cairo_paint(cr);
}

// A new canvas filled with the background, carrying the old one's content.
cairo_surface_t* make_canvas(GtkWidget* toplevel, int width, int height,
                             cairo_surface_t* old) {
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(canvas);
    return nullptr;
  }
  cairo_t* cr = cairo_create(canvas);
  paint_background(cr, toplevel);
  if (old) {
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(canvas);
  return canvas;
}

constexpr char kRepaintQueued[] = "hvx-canvas-repaint-queued";

// The frame of the area's frame clock, plus one so that 0 means none.
gsize current_frame(GtkWidget* area) {
  GdkFrameClock* clock = gtk_widget_get_frame_clock(area);
  return clock ? static_cast<gsize>(gdk_frame_clock_get_frame_counter(clock)) + 1 : 0;
}

// Invalidating the area costs more than drawing a small primitive, and one
// repaint copies the whole canvas anyway: the area is invalidated once per
// frame. Only a drawable area with a frame clock really queues, and once
// its frame has passed the repaint has run (or another handler painted).
void queue_repaint(GtkWidget* area) {
  GQuark queued = hvx_gtk_quark<kRepaintQueued>();
  gsize frame = current_frame(area);
  if (frame && GPOINTER_TO_SIZE(g_object_get_qdata(G_OBJECT(area), queued)) == frame) return;
  gtk_widget_queue_draw(area);
  if (gtk_widget_is_drawable(area))
    g_object_set_qdata(G_OBJECT(area), queued, GSIZE_TO_POINTER(frame));
}

void repaint_done(GtkWidget* area) {
  g_object_set_qdata(G_OBJECT(area), hvx_gtk_quark<kRepaintQueued>(), nullptr);
}

// A window already on screen lays out a newly shown area only at its next
// frame; the drawing that revealed the area would meanwhile make the canvas
// at the default size and lose what falls outside it.
void lay_out_now(GtkWidget* area) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(area);
  if (GTK_IS_WINDOW(toplevel) && gtk_widget_get_mapped(toplevel))
    gtk_container_check_resize(GTK_CONTAINER(toplevel));
}

void replay_fallback(cairo_t* cr, GtkWidget* toplevel) {
  uint32_t background = hvx_gtk_background(toplevel);
  if (background != 0) {
    hvx_gtk_set_source_colour(cr, background);
    cairo_paint(cr);
  }
  auto* commands = static_cast<GPtrArray*>(
      g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_DRAW_COMMANDS>()));
  if (commands) hvx_gtk_replay_draw_commands(cr, toplevel, commands);
}

}  // namespace

cairo_surface_t* hvx_gtk_canvas_current(GtkWidget* toplevel) {
  auto* canvas = static_cast<cairo_surface_t*>(
      g_object_get_qdata(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_CANVAS_SURFACE>()));
  if (!canvas || cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) return nullptr;
  return canvas;
}

cairo_surface_t* hvx_gtk_canvas_ensure(GtkWidget* toplevel, GtkWidget* area) {
  int width = 0, height = 0;
  canvas_size(area, &width, &height);
  cairo_surface_t* old = hvx_gtk_canvas_current(toplevel);
  if (old && stored_int<HVX_KEY_CANVAS_W>(toplevel) == width &&
      stored_int<HVX_KEY_CANVAS_H>(toplevel) == height)
    return old;
  cairo_surface_t* canvas = make_canvas(toplevel, width, height, old);
  if (!canvas) {
    forget_canvas(toplevel);
    return nullptr;
  }
  // Storing the new surface releases the old one.
  g_object_set_qdata_full(G_OBJECT(toplevel), hvx_gtk_quark<HVX_KEY_CANVAS_SURFACE>(), canvas,
                          reinterpret_cast<GDestroyNotify>(cairo_surface_destroy));
  store_int<HVX_KEY_CANVAS_W>(toplevel, width);
  store_int<HVX_KEY_CANVAS_H>(toplevel, height);
  return canvas;
}

void hvx_gtk_canvas_defer(GtkWidget* toplevel, hvx_draw_command* command) {
  GQuark key = hvx_gtk_quark<HVX_KEY_DRAW_COMMANDS>();
  auto* commands = static_cast<GPtrArray*>(g_object_get_qdata(G_OBJECT(toplevel), key));
  if (!commands) {
    commands = g_ptr_array_new_with_free_func(
        reinterpret_cast<GDestroyNotify>(hvx_draw_command_free));
    g_object_set_qdata_full(G_OBJECT(toplevel), key, commands,
                            reinterpret_cast<GDestroyNotify>(g_ptr_array_unref));
  }
  g_ptr_array_add(commands, command);
}

void hvx_gtk_canvas_queue_repaint(GtkWidget* toplevel) {
  if (GtkWidget* area = hvx_gtk_draw_area(toplevel)) queue_repaint(area);
}

void hvx_gtk_canvas_reveal(GtkWidget* area) {
  if (!area) return;
  if (!gtk_widget_get_visible(area)) {
    gtk_widget_set_no_show_all(area, FALSE);
    gtk_widget_show(area);
    gtk_widget_grab_focus(area);
    lay_out_now(area);
  }
  queue_repaint(area);
}

gboolean hvx_gtk_canvas_on_draw(GtkWidget* area, cairo_t* cr, gpointer toplevel) {
  repaint_done(area);
  if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(area), HVX_KEY_2D_ATTACHED))) return FALSE;
  GtkWidget* window = GTK_WIDGET(toplevel);
  if (auto paint = hvx_hooks().screen.paint) {
    hvx_window_record* record = hvx_find_open_window_by_platform(window);
    if (record && paint(record->handle, cr)) return FALSE;
  }
  if (cairo_surface_t* canvas = hvx_gtk_canvas_ensure(window, area)) {
    cairo_set_source_surface(cr, canvas, 0, 0);
    cairo_paint(cr);
    return FALSE;
  }
  replay_fallback(cr, window);
  return FALSE;
}
