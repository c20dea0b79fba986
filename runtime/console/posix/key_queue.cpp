/*
 * Queues waiting terminal bytes and stamps the arrival of the few that double as keys. The
 * terminal bytes carry no key release, so a key counts as held while its last byte is recent.
 * Times live apart from the queue: taking or clearing bytes leaves them alone.
 */
#include "console/posix/key_queue.h"

#include <time.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr unsigned queue_bytes = 512;
constexpr uint64_t held_ms = 800;

unsigned char queue[queue_bytes];
uint32_t queue_len = 0;
uint64_t vk_last_ms[256];

// 0 when the clock cannot be read, which also means "never".
uint64_t now_ms() {
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

// The virtual-key code of the few bytes games poll as keys, else -1.
int vk_of(unsigned char byte) {
  switch (byte) {
    case '/': return 191;
    case 'Q':
    case 'q': return 81;
    case 'X':
    case 'x': return 88;
    case 'Z':
    case 'z': return 90;
    default: return -1;
  }
}

bool overtakes(unsigned char byte) { return byte == 'Q' || byte == 'q' || byte == '/'; }

}  // namespace

void hvx_term_note_key_time(unsigned char byte) {
  if (const int vk = vk_of(byte); vk >= 0) vk_last_ms[vk] = now_ms();
}

void hvx_term_drain_keys() {
  unsigned char byte;
  // Standard input must be non-blocking here, or the last read would wait for a key.
  while (read(STDIN_FILENO, &byte, 1) == 1) {
    // A full queue drops the new byte, but its time is still noted.
    if (queue_len < queue_bytes) queue[queue_len++] = byte;
    hvx_term_note_key_time(byte);
  }
}

int hvx_term_take_key() {
  if (queue_len == 0) return -1;
  uint32_t at = 0;
  while (at < queue_len && !overtakes(queue[at])) ++at;
  // Nothing overtakes, so the oldest byte goes. From "a", "b", "q" the order out is q, a, b.
  if (at == queue_len) at = 0;
  const unsigned char byte = queue[at];
  std::memmove(queue + at, queue + at + 1, queue_len - at - 1);
  --queue_len;
  return byte;
}

void hvx_term_clear_queue() { queue_len = 0; }

int32_t hvx_term_key_recent(int32_t vk) {
  const uint64_t now = now_ms();
  if (now == 0) return 0;
  // Unchecked index: vk must be 0 to 255. Codes that vk_of does not return stay at 0 and are never
  // recent.
  const uint64_t last = vk_last_ms[vk];
  return last != 0 && last <= now && now - last <= held_ms ? 1 : 0;
}
