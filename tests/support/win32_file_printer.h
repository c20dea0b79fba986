// A printer for tests under Wine, which has none without a print server:
// the system's PostScript driver with a small printer description, on the
// FILE: port, made the default printer.
#pragma once

namespace hvxtest::win32 {

// Installs the printer once per prefix (a second call finds it there);
// false when the driver or the printer cannot be set up.
bool install_file_printer();

}  // namespace hvxtest::win32
