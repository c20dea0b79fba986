// Template sizing: widgets keep the pixel size the program asked for even
// where GTK's natural sizes, made for other metrics, are larger.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "gtk/controls/gtk_control.h"
#include "gtk/controls/gtk_style.h"

namespace {

constexpr int HVX_DEFAULT_LABEL_HEIGHT = 18;

// For b > 0; taken in 64 bits so that a width near INT_MAX cannot overflow.
int ceil_div(int a, int b) { return static_cast<int>((int64_t{a} + b - 1) / b); }

void store_template(GtkWidget* widget, int width, int height) {
  hvx_gtk_set_data_int(widget, HVX_KEY_TEMPLATE_W, width);
  hvx_gtk_set_data_int(widget, HVX_KEY_TEMPLATE_H, height);
}

void on_size_allocate(GtkWidget* widget, GdkRectangle* allocation, gpointer) {
  int width = hvx_gtk_data_int(widget, HVX_KEY_TEMPLATE_W);
  int height = hvx_gtk_data_int(widget, HVX_KEY_TEMPLATE_H);
  if (width < 1 || height < 1) return;
  if (allocation->width <= width && allocation->height <= height) return;
  GtkAllocation clamped = {allocation->x, allocation->y, width, height};
  g_signal_handlers_block_by_func(widget, reinterpret_cast<gpointer>(on_size_allocate), nullptr);
  gtk_widget_size_allocate(widget, &clamped);
  g_signal_handlers_unblock_by_func(widget, reinterpret_cast<gpointer>(on_size_allocate),
                                    nullptr);
  // Content wider than the box (a button's label) is cut at its edge.
  gtk_widget_set_clip(widget, &clamped);
}

void hook_clamp(GtkWidget* widget, const char* hooked_key) {
  if (hvx_gtk_data_int(widget, hooked_key)) return;
  g_signal_connect(widget, "size-allocate", G_CALLBACK(on_size_allocate), nullptr);
  hvx_gtk_set_data_int(widget, hooked_key, 1);
}

void label_alignment(GtkWidget* label) {
  int stored = hvx_gtk_data_int(label, HVX_KEY_LABEL_XALIGN);
  float xalign = stored / 100.0f;
  GtkAlign align = GTK_ALIGN_START;
  if (xalign > 0.25f) align = xalign < 0.75f ? GTK_ALIGN_CENTER : GTK_ALIGN_END;
  gtk_label_set_xalign(GTK_LABEL(label), xalign);
  gtk_widget_set_halign(label, align);
}

// Sets the content limits in an order GTK accepts whatever was set before.
void content_limits(GtkScrolledWindow* scrolled, int min_w, int min_h, int max_w, int max_h) {
  gtk_scrolled_window_set_max_content_width(scrolled, -1);
  gtk_scrolled_window_set_max_content_height(scrolled, -1);
  gtk_scrolled_window_set_min_content_width(scrolled, min_w);
  gtk_scrolled_window_set_min_content_height(scrolled, min_h);
  gtk_scrolled_window_set_max_content_width(scrolled, max_w);
  gtk_scrolled_window_set_max_content_height(scrolled, max_h);
}

constexpr char kOwnPolicies[] = "hvx-sw-own-policies";  // both policies + 1

GtkPolicyType fitting(GtkPolicyType own, bool fits) {
  return fits || own == GTK_POLICY_NEVER ? own : GTK_POLICY_EXTERNAL;
}

int bar_length(GtkWidget* bar, GtkOrientation along) {
  int length = 0;
  if (along == GTK_ORIENTATION_VERTICAL) gtk_widget_get_preferred_height(bar, &length, nullptr);
  else gtk_widget_get_preferred_width(bar, &length, nullptr);
  return length;
}

// A scroll bar given less room than its own minimum length makes GTK print
// a critical at every allocation; while the template cannot hold a bar, the
// bar is hidden and the view still scrolls (policy "external").
void fit_scroll_bars(GtkScrolledWindow* scrolled, int width, int height) {
  int stored = hvx_gtk_data_int(scrolled, kOwnPolicies);
  GtkPolicyType own_h, own_v;
  if (stored) {
    own_h = static_cast<GtkPolicyType>((stored - 1) & 0xF);
    own_v = static_cast<GtkPolicyType>((stored - 1) >> 4);
  } else {
    gtk_scrolled_window_get_policy(scrolled, &own_h, &own_v);
    hvx_gtk_set_data_int(scrolled, kOwnPolicies, 1 + (own_h | own_v << 4));
  }
  GtkWidget* h_bar = gtk_scrolled_window_get_hscrollbar(scrolled);
  GtkWidget* v_bar = gtk_scrolled_window_get_vscrollbar(scrolled);
  // Each bar runs beside the other's thickness.
  int h_room = bar_length(h_bar, GTK_ORIENTATION_HORIZONTAL) + bar_length(v_bar, GTK_ORIENTATION_HORIZONTAL);
  int v_room = bar_length(v_bar, GTK_ORIENTATION_VERTICAL) + bar_length(h_bar, GTK_ORIENTATION_VERTICAL);
  gtk_scrolled_window_set_policy(scrolled, fitting(own_h, width >= h_room),
                                 fitting(own_v, height >= v_room));
}

// What decides a widget's font without asking its style: the font the
// library gave it, or else its type's theme font. Asking the style for a
// widget not yet laid out costs a style lookup of its own per widget.
std::string font_key(GtkWidget* widget) {
  const char* given = static_cast<const char*>(g_object_get_data(G_OBJECT(widget), HVX_KEY_FONT_DESC));
  return given ? given : g_type_name(G_OBJECT_TYPE(widget));
}

// Pixel width of ten Ms in a font, measured once per font for the run.
int ten_m_width(GtkWidget* widget) {
  static std::unordered_map<std::string, int> widths;
  std::string key = font_key(widget);
  if (auto known = widths.find(key); known != widths.end()) return known->second;
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, "MMMMMMMMMM");
  int m = 0;
  pango_layout_get_pixel_size(layout, &m, nullptr);
  g_object_unref(layout);
  constexpr std::size_t kRemembered = 1024;
  if (widths.size() < kRemembered) widths.emplace(std::move(key), m);
  return m;
}

// The label's minimum-width rule, made anew only when the width changes.
void label_min_width(GtkWidget* label, int width) {
  if (g_object_get_data(G_OBJECT(label), "hvx-label-size-provider") &&
      hvx_gtk_data_int(label, "hvx-label-min-width") == width)
    return;
  char css[64];
  std::snprintf(css, sizeof css, "label { min-width: %dpx; }", width);
  if (hvx_gtk_widget_replace_css(label, "hvx-label-size-provider", css))
    hvx_gtk_set_data_int(label, "hvx-label-min-width", width);
}

}  // namespace

int hvx_gtk_chars_approx_for_pixels(GtkWidget* widget, int width) {
  if (width < 1) return 1;
  int m = ten_m_width(widget);
  int per_char = m < 10 ? 8 : (m > 50 ? ceil_div(m, 10) : 6);
  per_char = std::max(per_char, hvx_gtk_data_int(widget, HVX_KEY_FONT_PT));
  int cap = std::min(ceil_div(width, 5), 4096);
  return std::min(std::max(ceil_div(width, per_char), 1), cap);
}

void hvx_gtk_entry_pin_template_size(GtkWidget* entry, int width, int height) {
  if (!GTK_IS_ENTRY(entry) || width < 1 || height < 1) return;
  gtk_entry_set_width_chars(GTK_ENTRY(entry), hvx_gtk_chars_approx_for_pixels(entry, width));
  gtk_entry_set_max_width_chars(GTK_ENTRY(entry), -1);
  gtk_widget_set_hexpand(entry, FALSE);
  gtk_widget_set_size_request(entry, width, height);
  store_template(entry, width, height);
}

namespace {

// What a label's pinned state follows from; pinning again with the same
// inputs would set every property to the value it already has.
struct label_pin_inputs {
  int width, height, chars, xalign;
  bool operator==(const label_pin_inputs&) const = default;
};

bool pinned_alike(GtkWidget* label, const label_pin_inputs& inputs) {
  GQuark key = hvx_gtk_key_quark("hvx-label-pinned");
  auto* pinned = static_cast<label_pin_inputs*>(g_object_get_qdata(G_OBJECT(label), key));
  if (pinned && *pinned == inputs) return true;
  g_object_set_qdata_full(G_OBJECT(label), key, g_memdup2(&inputs, sizeof inputs), g_free);
  return false;
}

}  // namespace

void hvx_gtk_label_pin_template_size(GtkWidget* label, int width, int height) {
  if (!GTK_IS_LABEL(label) || width < 1) return;
  if (height < 1) height = HVX_DEFAULT_LABEL_HEIGHT;
  GtkLabel* l = GTK_LABEL(label);
  int chars = hvx_gtk_chars_approx_for_pixels(label, width);
  if (pinned_alike(label, {width, height, chars, hvx_gtk_data_int(label, HVX_KEY_LABEL_XALIGN)}))
    return;
  gtk_label_set_width_chars(l, chars);
  gtk_label_set_max_width_chars(l, chars);
  gtk_label_set_ellipsize(l, PANGO_ELLIPSIZE_END);
  gtk_widget_set_hexpand(label, FALSE);
  label_alignment(label);
  gtk_widget_set_vexpand(label, FALSE);
  gtk_widget_set_valign(label, GTK_ALIGN_START);
  gtk_widget_set_size_request(label, width, height);
  store_template(label, width, height);
  gtk_label_set_single_line_mode(l, TRUE);
  gtk_label_set_line_wrap(l, FALSE);
  label_min_width(label, width);
  hook_clamp(label, "hvx-label-alloc-hooked");
}

void hvx_gtk_button_pin_template_size(GtkWidget* button, int width, int height) {
  if (!GTK_IS_BUTTON(button) || width < 1 || height < 1) return;
  gtk_widget_set_size_request(button, width, height);
  gtk_widget_set_hexpand(button, FALSE);
  gtk_widget_set_vexpand(button, FALSE);
  store_template(button, width, height);
  hook_clamp(button, "hvx-button-alloc-hooked");
}

void hvx_gtk_scrolled_pin_template_size(GtkWidget* scrolled, int width, int height) {
  if (!GTK_IS_SCROLLED_WINDOW(scrolled) || width < 1 || height < 1) return;
  GtkScrolledWindow* sw = GTK_SCROLLED_WINDOW(scrolled);
  gtk_widget_set_hexpand(scrolled, FALSE);
  gtk_widget_set_vexpand(scrolled, FALSE);
  gtk_widget_set_halign(scrolled, GTK_ALIGN_START);
  gtk_widget_set_valign(scrolled, GTK_ALIGN_START);
  gtk_widget_set_size_request(scrolled, width, height);
  gtk_scrolled_window_set_propagate_natural_width(sw, FALSE);
  gtk_scrolled_window_set_propagate_natural_height(sw, FALSE);
  GObject* object = G_OBJECT(scrolled);
  if (g_object_get_data(object, HVX_KEY_LV_TEXTVIEW)) {
    content_limits(sw, 1, 1, -1, -1);
  } else if (g_object_get_data(object, HVX_KEY_TREE_VIEW) ||
             g_object_get_data(object, HVX_KEY_LIST_BOX)) {
    content_limits(sw, 1, 1, width, height);
  } else {
    content_limits(sw, width > 16 ? width - 16 : width, height > 16 ? height - 16 : height,
                   width, height);
  }
  fit_scroll_bars(sw, width, height);
  store_template(scrolled, width, height);
  hook_clamp(scrolled, "hvx-sw-alloc-hooked");
}

void hvx_gtk_repin_template(GtkWidget* widget) {
  int width = hvx_gtk_data_int(widget, HVX_KEY_TEMPLATE_W);
  int height = hvx_gtk_data_int(widget, HVX_KEY_TEMPLATE_H);
  if (width < 1) return;
  if (GTK_IS_ENTRY(widget) && height >= 1) hvx_gtk_entry_pin_template_size(widget, width, height);
  if (GTK_IS_LABEL(widget)) hvx_gtk_label_pin_template_size(widget, width, height);
}
