// DATA statements: the table of named integer blocks, RESTORE and READ.
#include <halvex/data.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int block_limit = 64;

// The values array is borrowed, so it must outlive its registration. The position is the index of
// the next value to read and equals count once the block is used up.
struct data_block {
  char* name;  // own copy
  const int32_t* values;
  int32_t count;
  int32_t position;
};

data_block data_blocks[block_limit];
int data_block_count = 0;
data_block* current_data_block = nullptr;

// Values of blocks registered without any.
const int32_t no_values[1] = {0};
const char empty_text[] = "";

data_block* find_block(const char* name) {
  for (int i = 0; i < data_block_count; ++i) {
    if (std::strcmp(data_blocks[i].name, name) == 0) return &data_blocks[i];
  }
  return nullptr;
}

// A used-up, empty or unselected block yields 0, and reading does not run on into the next block.
int32_t next_value() {
  data_block* block = current_data_block;
  if (!block || !block->values || block->position >= block->count) return 0;
  return block->values[block->position++];
}

// Writes 4, 2 or 1 bytes, and narrower targets keep the low bits: 300 stored with size 1 becomes
// 44, because 300 - 256 = 44.
void store(void* target, int32_t size, int32_t value) {
  if (size >= 4) {
    *static_cast<int32_t*>(target) = value;
  } else if (size == 2) {
    *static_cast<int16_t*>(target) = static_cast<int16_t>(value);
  } else {
    *static_cast<int8_t*>(target) = static_cast<int8_t>(value);
  }
}

}  // namespace

extern "C" void hvx_init_data_system(void) {
  data_block_count = 0;
  current_data_block = nullptr;
}

// Registering a name again replaces its values and rewinds it, while its slot and the current
// selection stay as they were.
extern "C" void hvx_register_int_data(const char* name, const int32_t* values, int32_t count) {
  if (!name || !values || count < 0) return;
  // An existing name is updated even when the table is full, so that a
  // program's re-registration is never lost.
  data_block* block = find_block(name);
  if (!block) {
    if (data_block_count >= block_limit) return;
    char* copy = strdup(name);
    if (!copy) return;
    // The count grows after the name was copied, so a failed copy leaves the table unchanged.
    block = &data_blocks[data_block_count++];
    block->name = copy;
  }
  block->values = values;
  block->count = count;
  block->position = 0;
}

// Passes a real array because registration refuses null values; the count of 0 keeps it from being
// read.
extern "C" void hvx_init_data_block(const char* name) { hvx_register_int_data(name, no_values, 0); }

extern "C" void hvx_add_data_int(int32_t) {}

extern "C" void hvx_add_data_string(const char*) {}

// A null name selects the first registered block. An unknown name leaves no block selected, so
// later integer reads give 0.
extern "C" void hvx_restore_data(const char* name) {
  if (name) {
    current_data_block = find_block(name);
  } else if (data_block_count > 0) {
    current_data_block = &data_blocks[0];
  }
  if (current_data_block) current_data_block->position = 0;
}

// Naming a block selects it without rewinding, so reading resumes at its position; an unknown name
// keeps the current block. With a null target or no size, the selection still happens but no value
// is used up.
extern "C" void hvx_getdata_to(const char* name, void* target, int32_t size) {
  if (name && *name) {
    if (data_block* block = find_block(name)) current_data_block = block;
  }
  if (!target || size <= 0) return;
  store(target, size, next_value());
}

extern "C" void hvx_getdata_int(int32_t* target) {
  if (target) *target = next_value();
}

extern "C" void hvx_getdata(int32_t* target) { hvx_getdata_int(target); }

extern "C" void hvx_getdata_string(const char** target) {
  if (target) *target = empty_text;
}

extern "C" int32_t hvx_cleanup_data_system(void) {
  const int32_t cleared = data_block_count;
  // Goes through the whole array, not just the slots in use; freeing the null name of an unused
  // slot does nothing.
  for (data_block& block : data_blocks) {
    std::free(block.name);
    block = data_block{};
  }
  hvx_init_data_system();
  return cleared;
}

extern "C" void hvx_init_test_data(void) {
  // Static because the table keeps pointers to these arrays after the function returns.
  static const int32_t test_data[] = {10, 20, 30};
  static const int32_t another_block[] = {100, 200, 300};
  hvx_register_int_data("test_data", test_data, 3);
  hvx_register_int_data("another_block", another_block, 3);
}
