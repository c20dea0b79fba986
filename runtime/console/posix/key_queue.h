// Bytes typed at the terminal, oldest first, and when the keys that games
// poll last sent one.
#pragma once

#include <cstdint>

// Moves every byte waiting on standard input into the queue (raw mode only).
void hvx_term_drain_keys();
// The next byte, "Q", "q" and "/" before all others; -1 when empty.
int hvx_term_take_key();
void hvx_term_clear_queue();

// Records the arrival time of a byte that belongs to a polled key.
void hvx_term_note_key_time(unsigned char byte);
// 1 within 800 ms of the key's last byte, else 0.
int32_t hvx_term_key_recent(int32_t vk);
