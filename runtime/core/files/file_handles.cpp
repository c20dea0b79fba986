#include "core/files/file_handles.h"

#include <cstdint>
#include <deque>

namespace {

enum class last_use { none, read, write };

struct file_record {
  std::FILE* stream;  // null once closed
  last_use last;
};

// Records are only ever added: a handle's number stays its own.
std::deque<file_record> records;

file_record* find(void* handle) {
  const auto number = reinterpret_cast<std::uintptr_t>(handle);
  if (number == 0 || number > records.size()) return nullptr;
  file_record& record = records[number - 1];
  return record.stream ? &record : nullptr;
}

}  // namespace

void* hvx_file_issue(std::FILE* stream) {
  records.push_back({stream, last_use::none});
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(records.size()));
}

std::FILE* hvx_file_stream(void* handle, hvx_file_use use) {
  file_record* record = find(handle);
  if (!record) return nullptr;
  if (use == hvx_file_use::read) {
    if (record->last == last_use::write) std::fflush(record->stream);
    record->last = last_use::read;
  } else {
    if (record->last == last_use::read) std::fseek(record->stream, 0, SEEK_CUR);
    record->last = last_use::write;
  }
  return record->stream;
}

std::FILE* hvx_file_peek(void* handle) {
  file_record* record = find(handle);
  return record ? record->stream : nullptr;
}

std::FILE* hvx_file_retire(void* handle) {
  file_record* record = find(handle);
  if (!record) return nullptr;
  std::FILE* stream = record->stream;
  record->stream = nullptr;
  return stream;
}
