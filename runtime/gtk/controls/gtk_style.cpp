#include "gtk/controls/gtk_style.h"

namespace {

// Controls share a provider per distinct CSS text: programs use a handful
// of colours and fonts, and parsing is the costly part. Providers are not
// changed once loaded, so sharing them is invisible.
constexpr guint HVX_MAX_SHARED_PROVIDERS = 512;

GHashTable* shared_providers() {
  static GHashTable* table = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_object_unref);
  return table;
}

GtkCssProvider* load_provider(const char* css) {
  auto* provider = static_cast<GtkCssProvider*>(g_hash_table_lookup(shared_providers(), css));
  if (provider) return GTK_CSS_PROVIDER(g_object_ref(provider));
  provider = gtk_css_provider_new();
  GError* error = nullptr;
  if (!gtk_css_provider_load_from_data(provider, css, -1, &error)) {
    g_clear_error(&error);
    g_object_unref(provider);
    return nullptr;
  }
  if (g_hash_table_size(shared_providers()) < HVX_MAX_SHARED_PROVIDERS)
    g_hash_table_insert(shared_providers(), g_strdup(css), g_object_ref(provider));
  return provider;
}

}  // namespace

bool hvx_gtk_widget_replace_css(GtkWidget* widget, const char* key, const char* css) {
  if (!GTK_IS_WIDGET(widget) || !css) return false;
  GtkCssProvider* provider = load_provider(css);
  if (!provider) return false;
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  auto* previous = static_cast<GtkStyleProvider*>(g_object_get_data(G_OBJECT(widget), key));
  if (previous == GTK_STYLE_PROVIDER(provider)) {
    g_object_unref(provider);
    return true;
  }
  if (previous) gtk_style_context_remove_provider(context, previous);
  gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(provider), HVX_STYLE_PRIORITY);
  g_object_set_data_full(G_OBJECT(widget), key, provider, g_object_unref);
  return true;
}

void hvx_gtk_widget_install_color_css(GtkWidget* widget, const char* css) {
  hvx_gtk_widget_replace_css(widget, "hvx-color-provider", css);
}

bool hvx_gtk_css_escape(const char* face, char* out, std::size_t size) {
  if (size == 0) return false;
  std::size_t n = 0;
  for (const char* p = face ? face : ""; *p; ++p) {
    bool special = *p == '"' || *p == '\\';
    if (n + (special ? 2 : 1) >= size) {
      out[n] = '\0';
      return false;
    }
    if (special) out[n++] = '\\';
    out[n++] = *p;
  }
  out[n] = '\0';
  return true;
}
