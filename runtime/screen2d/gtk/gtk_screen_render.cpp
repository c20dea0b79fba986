// Drawing the presented frame: onto the widget's frame context, or (when
// asked) through an offscreen image copied out in one paint.
#include <gdk/gdkx.h>

#include <algorithm>

#include "core/environment.h"
#include "gtk/draw/gtk_cairo_colour.h"
#include "gtk/window/gtk_text.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/palette.h"

namespace {

constexpr int kMaxSide = 8192;

// Palette values are resolved while drawing, so a changed palette shows on the next draw of the
// same frame.
void set_colour(cairo_t* cr, uint32_t value) { hvx_gtk_set_source_rgb24(cr, hvx_resolve_colour(value)); }

void render_circles(cairo_t* cr, const hvx_2d_gtk_frame& frame) {
  cairo_set_line_width(cr, 2);
  for (int32_t i = 0; i < frame.circles.count; ++i) {
    const hvx_2d_circle& circle = frame.circles.items[i];
    if (circle.radius == 0) continue;
    // Without a new sub-path, cairo would join the arc to a current point left by earlier drawing
    // with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, circle.cx, circle.cy, circle.radius, 0, 2 * G_PI);
    set_colour(cr, circle.fill);
    // The fill keeps the path so that the outline can stroke the same circle. The stroke is 2 wide
    // and centred on the edge, so it reaches 1 unit outside the radius.
    cairo_fill_preserve(cr);
    set_colour(cr, circle.outline);
    cairo_stroke(cr);
  }
}

void render_overlay(cairo_t* cr, const hvx_2d_overlay& overlay) {
  if (!overlay.present || !overlay.text[0]) return;
  hvx_gtk_text text(overlay.text);
  cairo_set_source_rgb(cr, 1, 1, 1);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Sans 14");
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, overlay.text_x(), overlay.text_y());
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

// Every source of the size is held to kMaxSide, which also bounds the offscreen image made from
// it. A side without an allocation takes the requested size, then 640 or 480.
void draw_size(GtkWidget* area, int* width, int* height) {
  int w = std::min(gtk_widget_get_allocated_width(area), kMaxSide);
  int h = std::min(gtk_widget_get_allocated_height(area), kMaxSide);
  int request_w = 0, request_h = 0;
  gtk_widget_get_size_request(area, &request_w, &request_h);
  if (w < 1) w = request_w >= 1 ? std::min(request_w, kMaxSide) : 640;
  if (h < 1) h = request_h >= 1 ? std::min(request_h, kMaxSide) : 480;
  *width = w;
  *height = h;
}

// Direct unless asked otherwise: the frame context GTK hands out is already
// a buffer of its own, so an offscreen image would copy every frame twice.
bool direct_mode() {
  if (hvx_2d_screen().attached) return true;
  const char* direct = hvx_env_value("HVX_2D_DIRECT_DRAW");
  return !direct || direct[0] != '0' || direct[1];
}

// Replaces the clip already on the context instead of narrowing it. Callers wrap this in
// cairo_save and cairo_restore to get the old clip back.
void clip_to(cairo_t* cr, int width, int height) {
  cairo_reset_clip(cr);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_clip(cr);
}

cairo_surface_t* offscreen_for(int width, int height, int scale) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  cairo_surface_t* image = screen.offscreen;
  if (image && cairo_image_surface_get_width(image) == width * scale &&
      cairo_image_surface_get_height(image) == height * scale)
    return image;
  if (image) cairo_surface_destroy(image);
  // The image is sized in device pixels: 400 x 300 at scale 2 needs 800 x 600.
  image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    // A failed image is not kept, so the screen holds null and the next draw tries again.
    image = nullptr;
  } else {
    // With the device scale set, the drawing code goes on using widget units on the larger image.
    cairo_surface_set_device_scale(image, scale, scale);
  }
  screen.offscreen = image;
  return image;
}

void hint_first_draw(cairo_t* cr, int width, int height, bool direct) {
  static bool hinted = false;
  // The flag is set only once verbose output is on, so draws made before that do not use up the
  // one hint.
  if (hinted || !hvx_2d_verbose()) return;
  hinted = true;
  double clip[4];
  cairo_clip_extents(cr, &clip[0], &clip[1], &clip[2], &clip[3]);
  const hvx_2d_gtk_frame& frame = hvx_2d_screen().presented;
  hvx_2d_hint_first_draw(width, height, frame.rects.count, frame.overlay.present, direct, clip,
                         cairo_surface_get_type(cairo_get_target(cr)));
}

}  // namespace

// The order is the stacking order: background, raster, rectangles, circles, sprites, overlay text.
// Both drawing modes come through here, so a change shows the same in either.
void hvx_2d_render_frame(cairo_t* cr, int width, int height) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  const hvx_2d_gtk_frame& frame = screen.presented;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  if (!hvx_2d_raster_covers(width, height)) {
    set_colour(cr, frame.background);
    // SOURCE replaces whatever the target held, while an attached screen blends the background
    // over the existing content.
    cairo_set_operator(cr, screen.attached ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
  }
  // Set again for everything after the background, since SOURCE would make later shapes replace
  // pixels instead of blending.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  hvx_2d_render_raster(cr);
  for (int32_t i = 0; i < frame.rects.count; ++i) {
    const hvx_2d_rect& rect = frame.rects.items[i];
    set_colour(cr, rect.colour);
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr);
  }
  render_circles(cr, frame);
  hvx_2d_render_sprites(cr);
  render_overlay(cr, frame.overlay);
}

// XSync waits until the X server has handled the requests sent so far. Attached screens and other
// display types skip it.
void hvx_2d_sync_own_window(GtkWidget* area) {
  GdkDisplay* display = gtk_widget_get_display(area);
  if (!hvx_2d_screen().attached && GDK_IS_X11_DISPLAY(display))
    XSync(GDK_DISPLAY_XDISPLAY(display), False);
}

// TRUE ends the handling of the draw signal. FALSE, returned when no offscreen image could be
// made, lets GTK go on to its other handlers.
gboolean hvx_2d_on_draw(GtkWidget* area, cairo_t* cr, gpointer) {
  if (!hvx_2d_render_to(area, cr)) return FALSE;
  hvx_2d_sync_own_window(area);
  return TRUE;
}

bool hvx_2d_render_to(GtkWidget* area, cairo_t* cr) {
  int width = 0, height = 0;
  draw_size(area, &width, &height);
  bool direct = direct_mode();
  hint_first_draw(cr, width, height, direct);
  if (direct) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    clip_to(cr, width, height);
    hvx_2d_render_frame(cr, width, height);
    cairo_restore(cr);
  } else {
    cairo_surface_t* image = offscreen_for(width, height, hvx_2d_area_scale());
    // Nothing has been painted on the widget's context at this point, so a failure leaves it as it
    // was.
    if (!image) return false;
    cairo_t* image_cr = cairo_create(image);
    hvx_2d_render_frame(image_cr, width, height);
    cairo_destroy(image_cr);
    cairo_surface_mark_dirty(image);
    cairo_surface_flush(image);
    cairo_save(cr);
    clip_to(cr, width, height);
    // SOURCE copies the image as it is, alpha included, instead of blending it with what the
    // widget showed before.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_flush(cairo_get_target(cr));
  return true;
}
