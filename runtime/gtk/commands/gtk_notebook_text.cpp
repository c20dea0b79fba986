// The text of notebook pages: loading without marking the page modified,
// reading it back, and tracking the user's changes.
#include <halvex/controls.h>

#include <cstring>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_controlcmd.h"
#include "gtk/commands/gtk_page_text_view.h"
#include "gtk/window/gtk_text.h"

namespace {

constexpr char kDirty[] = "HVX_PAGE_DIRTY";
constexpr char kSuppress[] = "HVXSUPPRESS_MODIFIED";
constexpr char kHandlerId[] = "HVX_BUF_CHANGED_HANDLER_ID";
constexpr char kWatched[] = "HVX_BUF_CHANGED_BUFFER";
constexpr char kCachedView[] = "HVX_PAGE_TEXT_VIEW";
constexpr std::size_t kPageTextSize = 64000;

char g_page_text[kPageTextSize];

GtkWidget* page_or_null(void* page) { return GTK_IS_WIDGET(page) ? GTK_WIDGET(page) : nullptr; }

GtkTextBuffer* watched_buffer(GtkWidget* page) {
  gpointer buffer = g_object_get_data(G_OBJECT(page), kWatched);
  return GTK_IS_TEXT_BUFFER(buffer) ? GTK_TEXT_BUFFER(buffer) : nullptr;
}

void buffer_changed(GtkTextBuffer*, gpointer page) {
  if (!hvx_gtk_data_int(page, kSuppress)) hvx_gtk_set_data_int(page, kDirty, 1);
}

void replace_text(GtkTextBuffer* buffer, const char* text, int32_t length) {
  if (text && length > 0)
    gtk_text_buffer_set_text(buffer, hvx_gtk_text(text).c_str(), -1);
  else
    gtk_text_buffer_set_text(buffer, "", 0);
}

}  // namespace

extern "C" {

const char* GetTextFromNotebookPage(void* page) {
  std::memset(g_page_text, 0, sizeof g_page_text);
  GtkWidget* widget = page_or_null(page);
  GtkWidget* view = widget ? hvx_page_get_text_view(widget) : nullptr;
  if (!view) return g_page_text;
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  GtkTextIter start, end;
  gtk_text_buffer_get_bounds(buffer, &start, &end);
  char* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
  hvx_gtk_copy_out(g_page_text, kPageTextSize, text);
  g_free(text);
  return g_page_text;
}

int32_t LoadTextIntoPageWidget(void* page, const char* text, int32_t length) {
  GtkWidget* widget = page_or_null(page);
  if (!widget) return 0;
  gtk_widget_show_all(widget);
  GtkWidget* view = hvx_page_get_text_view(widget);
  GtkTextBuffer* buffer = watched_buffer(widget);
  if (!buffer && view) buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  if (!buffer) return 0;
  view = hvx_page_find_text_view_of_buffer(widget, buffer);
  if (!view) return 0;
  hvx_gtk_set_data_int(widget, kSuppress, 1);
  replace_text(buffer, text, length);
  hvx_gtk_set_data_int(widget, kSuppress, 0);
  hvx_gtk_set_data_int(widget, kDirty, 0);
  gtk_widget_grab_focus(view);
  return 0;
}

int32_t IsPageDirty(void* page) {
  GtkWidget* widget = page_or_null(page);
  return widget && hvx_gtk_data_int(widget, kDirty) ? 1 : 0;
}

void SetPageDirty(void* page, int32_t flag) {
  if (GtkWidget* widget = page_or_null(page)) hvx_gtk_set_data_int(widget, kDirty, flag ? 1 : 0);
}

void ConnectBufferModified(void* buffer, void* page) {
  GtkWidget* widget = page_or_null(page);
  // Programs hold widget handles only: a text view or page stands for its buffer.
  if (GTK_IS_WIDGET(buffer)) {
    GtkWidget* view = hvx_page_get_text_view(GTK_WIDGET(buffer));
    buffer = view ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)) : nullptr;
  }
  if (!widget || !GTK_IS_TEXT_BUFFER(buffer)) return;
  DisconnectBufferModified(widget);
  gulong handler = g_signal_connect(buffer, "changed", G_CALLBACK(buffer_changed), widget);
  g_object_set_data(G_OBJECT(widget), kHandlerId, reinterpret_cast<gpointer>(handler));
  // The page keeps the buffer alive while it watches it.
  g_object_set_data_full(G_OBJECT(widget), kWatched, g_object_ref(buffer), g_object_unref);
}

void DisconnectBufferModified(void* page) {
  GtkWidget* widget = page_or_null(page);
  if (!widget) return;
  auto handler = reinterpret_cast<gulong>(g_object_get_data(G_OBJECT(widget), kHandlerId));
  GtkTextBuffer* buffer = watched_buffer(widget);
  if (buffer && handler && g_signal_handler_is_connected(buffer, handler))
    g_signal_handler_disconnect(buffer, handler);
  g_object_set_data(G_OBJECT(widget), kHandlerId, nullptr);
  g_object_set_data(G_OBJECT(widget), kWatched, nullptr);
  g_object_set_data(G_OBJECT(widget), kCachedView, nullptr);
}

}  // extern "C"
