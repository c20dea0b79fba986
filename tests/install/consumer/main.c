#include <halvex.h>
#include <string.h>

int __halvex_main_handler(void) { return hvx_get_message(); }

/* Succeeds when the library answers as documented: no window is open, and
   a slice of a string is that slice. */
int main(int argc, char** argv) {
  hvx_init(argc, argv);
  if (hvx_window_closed(0) != 1) return 1;
  return strcmp(hvx_left("halvex", 3), "hal") == 0 ? 0 : 1;
}
