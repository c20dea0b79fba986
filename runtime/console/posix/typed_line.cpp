// A terminal turns Enter into the line feed that ends the standard input
// stream's line, so INPUT always reads the stream.
#include "console/platform.h"

bool hvx_console_read_typed_line(char*, std::size_t) { return false; }
