// The toolkit's life: initialisation on first use and event pumping.
#pragma once

// Initialises GTK if that has not happened (stripping the menu proxies and
// installing the key filter first). Returns false when there is no display;
// callers write their own diagnostic.
bool hvx_gtk_ensure_toolkit();

bool hvx_gtk_toolkit_ready();

// Processes every pending toolkit event without blocking.
void hvx_gtk_process_pending();
