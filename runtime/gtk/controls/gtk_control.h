// Internals shared by the control files of the GTK back end.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

struct hvx_window_record;

// Object data keys on control widgets.
inline constexpr char HVX_KEY_TEXT_VIEW[] = "hvx-text-view";
inline constexpr char HVX_KEY_TREE_VIEW[] = "hvx-tree-view";
inline constexpr char HVX_KEY_LV_TEXTVIEW[] = "hvx-lv-textview";
inline constexpr char HVX_KEY_LIST_BOX[] = "hvx-list-box";
inline constexpr char HVX_KEY_LABEL_XALIGN[] = "hvx-label-xalign";
inline constexpr char HVX_KEY_VALUE_STATIC[] = "hvx-value-static";
inline constexpr char HVX_KEY_TEMPLATE_W[] = "hvx-template-w";
inline constexpr char HVX_KEY_TEMPLATE_H[] = "hvx-template-h";
inline constexpr char HVX_KEY_FONT_PT[] = "hvx-font-pt";
inline constexpr char HVX_KEY_FONT_DESC[] = "hvx-font-desc";  // the font the library gave it
inline constexpr char HVX_KEY_PAGE_ID[] = "PGIDENT";

// The quark of an object data key (a string constant).
GQuark hvx_gtk_key_quark(const char* key);
// Integer object data (stored as pointers); 0 when absent.
int hvx_gtk_data_int(gpointer object, const char* key);
void hvx_gtk_set_data_int(gpointer object, const char* key, int value);

// Records a control and forgets its widget once GTK destroys it, so that
// the controls of a closed window are never touched again.
void hvx_gtk_register_control(int32_t window, int32_t id, GtkWidget* widget);
// Makes the first record for (window, id) stand for another widget.
void hvx_gtk_replace_control_widget(int32_t window, int32_t id, GtkWidget* widget);

// (window, id) to a widget, text pages of the text page notebook included.
GtkWidget* hvx_gtk_resolve_control_widget(int32_t window, int32_t id);
// The plain record lookup: the widget of the first record, or null.
GtkWidget* hvx_gtk_control_widget(int32_t window, int32_t id);
// The window whose handler hears a widget's notifications, or null.
hvx_window_record* hvx_gtk_resolve_handler_window(GtkWidget* widget);

// The entry or text view holding an edit-like control's text, or null.
GtkWidget* hvx_gtk_edit_inner(GtkWidget* widget);
GtkWidget* hvx_gtk_scrolled_for_text(GtkWidget* widget);
// A scrolled window standing for a tree view, list box or line list.
bool hvx_gtk_is_list_like(GtkWidget* widget);

// Template sizing: pins a widget to the pixel size the program asked for.
int hvx_gtk_chars_approx_for_pixels(GtkWidget* widget, int width);
void hvx_gtk_entry_pin_template_size(GtkWidget* entry, int width, int height);
void hvx_gtk_label_pin_template_size(GtkWidget* label, int width, int height);
void hvx_gtk_scrolled_pin_template_size(GtkWidget* scrolled, int width, int height);
// Buttons, check boxes and radio buttons keep the size whatever text they
// show; text that does not fit is cut at their edges.
void hvx_gtk_button_pin_template_size(GtkWidget* button, int width, int height);
// Pins a label or entry again at its stored template size after a change.
void hvx_gtk_repin_template(GtkWidget* widget);

// Orders a fixed's children so that buttons and lists stay on top.
void hvx_gtk_fixed_stack_labels_below(GtkFixed* fixed);

// Finds or makes the container controls go into; null when the window has
// no box structure.
GtkWidget* hvx_gtk_find_content_area(GtkWidget* toplevel);

// Win32 captions to GTK: "&&" is "&", a lone "&" goes (label) or marks the
// mnemonic (button). out holds 512 bytes.
inline constexpr int HVX_LABEL_TEXT_SIZE = 512;
void hvx_gtk_win32_text_for_gtk_label(const char* text, char* out);
void hvx_gtk_convert_win32_menu_mnemonic(const char* text, char* out);

// Text that names an image file: longer than 4 bytes with "." 4 from the end.
bool hvx_gtk_names_image_file(const char* text);

// Font and colour mechanisms.
void hvx_gtk_widget_apply_font_css(GtkWidget* widget, const char* face, int size, int weight,
                                   int italic);

// While non-zero the single-line edit handler ignores its signal.
extern int s_hvx_suppress_entry_changed;

// Signal handlers connected at creation, user data = control id.
void hvx_gtk_button_clicked_cb(GtkButton* button, gpointer id);
void hvx_gtk_check_toggled_cb(GtkToggleButton* button, gpointer id);
void hvx_gtk_combo_changed_cb(GtkComboBox* combo, gpointer id);
void hvx_gtk_entry_changed_cb(GtkEditable* entry, gpointer id);
void hvx_gtk_scroll_value_changed_cb(GtkRange* range, gpointer id);
void hvx_gtk_listview_sel_changed_cb(GtkTreeSelection* selection, gpointer id);
void hvx_gtk_listview_row_activated_cb(GtkTreeView* tree_view, GtkTreePath* path,
                                       GtkTreeViewColumn* column, gpointer id);
gboolean hvx_gtk_lv_text_button_press_cb(GtkWidget* text_view, GdkEventButton* event,
                                         gpointer id);
