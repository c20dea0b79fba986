// The keyboard of a screen that has no display: raw keys from the terminal.
#pragma once

enum class hvx_2d_key_source { none, standard_input, controlling_tty };

// Puts standard input, or else /dev/tty, in raw non-blocking mode; the
// saved state comes back on close, at exit, and on SIGINT or SIGTERM.
hvx_2d_key_source hvx_2d_keys_open();
void hvx_2d_keys_close();

bool hvx_2d_keys_open_now();
// One waiting byte, or -1.
int hvx_2d_keys_read_byte();
// Blocks until a byte can be read, without reading it.
void hvx_2d_keys_wait();
