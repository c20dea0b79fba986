// Desktop menu proxies would move menu bars out of the windows; they are
// taken out of the environment before GTK starts.
#pragma once

// Removes UBUNTU_MENUPROXY and the global-menu entries of GTK_MODULES, once
// per process.
void hvx_gtk_strip_menu_proxy();
