#include "gtk/draw/gtk_canvas_text.h"

#include <cstdint>
#include <cstring>

#include "gtk/draw/gtk_draw_state.h"
#include "gtk/window/gtk_quark.h"

namespace {

constexpr char kFallbackFont[] = "DejaVu Sans 14";
constexpr char kLayoutsKey[] = "hvx-canvas-layouts";
constexpr int kKeptLayouts = 8;

struct kept_layout {
  PangoLayout* layout;  // null while the slot is unused
  char* text;
  char* font;  // the description the layout's font was made from
  bool on_canvas;  // last set up for a canvas context
  uint64_t last_use;
};

struct layout_cache {
  kept_layout slots[kKeptLayouts];
  uint64_t uses;
};

void free_layout_cache(gpointer data) {
  auto* cache = static_cast<layout_cache*>(data);
  for (kept_layout& slot : cache->slots) {
    if (slot.layout) g_object_unref(slot.layout);
    g_free(slot.text);
    g_free(slot.font);
  }
  g_free(cache);
}

layout_cache* window_cache(GtkWidget* toplevel) {
  GQuark key = hvx_gtk_quark<kLayoutsKey>();
  auto* cache = static_cast<layout_cache*>(g_object_get_qdata(G_OBJECT(toplevel), key));
  if (cache) return cache;
  cache = static_cast<layout_cache*>(g_try_malloc0(sizeof(layout_cache)));
  if (cache) g_object_set_qdata_full(G_OBJECT(toplevel), key, cache, free_layout_cache);
  return cache;
}

bool same(const char* kept, const char* wanted) { return kept && std::strcmp(kept, wanted) == 0; }

// The slot holding this text in this font, else the least recently used.
kept_layout* find_slot(layout_cache* cache, const char* text, const char* font) {
  kept_layout* oldest = &cache->slots[0];
  for (kept_layout& slot : cache->slots) {
    if (slot.layout && same(slot.text, text) && same(slot.font, font)) return &slot;
    if (slot.last_use < oldest->last_use) oldest = &slot;
  }
  return oldest;
}

// A description without a family cannot name a face.
PangoFontDescription* parse_font(const char* description) {
  PangoFontDescription* font = pango_font_description_from_string(description);
  if (font && pango_font_description_get_family(font)) return font;
  if (font) pango_font_description_free(font);
  return pango_font_description_from_string(kFallbackFont);
}

// A fresh context on a canvas: an image surface, untransformed. All of them
// give a layout the same font options and matrix.
bool canvas_context(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE &&
         m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
}

void replace(char** kept, const char* wanted) {
  g_free(*kept);
  *kept = g_strdup(wanted);
}

void lay_out(cairo_t* cr, kept_layout* slot, const char* text, const char* font) {
  if (!slot->layout) slot->layout = pango_cairo_create_layout(cr);
  if (!same(slot->font, font)) {
    PangoFontDescription* description = parse_font(font);
    pango_layout_set_font_description(slot->layout, description);
    pango_font_description_free(description);
    replace(&slot->font, font);
  }
  pango_layout_set_text(slot->layout, text, -1);
  replace(&slot->text, text);
}

}  // namespace

PangoLayout* hvx_gtk_canvas_layout(cairo_t* cr, GtkWidget* toplevel, const char* utf8) {
  layout_cache* cache = window_cache(toplevel);
  if (!cache) return nullptr;
  const char* font = hvx_gtk_canvas_font(toplevel);
  kept_layout* slot = find_slot(cache, utf8, font);
  // A layout set up for one canvas context is right for the next; updating
  // it would only force a re-layout. Other contexts (the repaint's, while a
  // window has no canvas) may differ, so the layout follows them.
  bool on_canvas = canvas_context(cr);
  if (slot->layout && !(on_canvas && slot->on_canvas)) pango_cairo_update_layout(cr, slot->layout);
  slot->on_canvas = on_canvas;
  if (!slot->layout || !same(slot->text, utf8) || !same(slot->font, font))
    lay_out(cr, slot, utf8, font);
  slot->last_use = ++cache->uses;
  return slot->layout;
}
