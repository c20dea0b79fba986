// NEW and the other heap helpers: the size rules and bad sizes.
#include <gtest/gtest.h>
#include <halvex/strings.h>

#include <climits>
#include <cstring>

#include "case_print.h"
#include "support/case_name.h"

namespace {

// Checks that NEW gives zeroed blocks up to a size limit and null beyond it, and that the other
// heap helpers cope with null and huge requests. In the table the expected byte total also decides
// whether a block must exist. Blocks from NEW go back through hvx_delete, those from hvx_allocmem
// through hvx_freemem.
struct NewCase {
  int32_t count;
  int32_t size;
  std::size_t bytes;  // 0: no block
};

void PrintTo(const NewCase& c, std::ostream* os) { hvxtest::describe(os, c.count, c.size); }

class New : public ::testing::TestWithParam<NewCase> {};

TEST_P(New, GivesAZeroedBlockOnlyWithinTheLimit) {
  const NewCase& c = GetParam();
  auto* block = static_cast<unsigned char*>(NEW(c.count, c.size));
  if (c.bytes == 0) {
    EXPECT_EQ(block, nullptr);
    return;
  }
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[c.bytes - 1], 0);
  EXPECT_EQ(std::memchr(block, 1, c.bytes), nullptr);
  hvx_delete(block);
}

// An element size of zero or less counts as 1, so 3 and -7 give 3 bytes. The limit of 16777216
// bytes is itself allowed: 4194304 times 4 passes, while 4194305 times 4 is 16777220 and fails.
// 65537 squared would wrap to 131073 in 32 bits, so the product needs a wider type.
INSTANTIATE_TEST_SUITE_P(Table, New,
                         ::testing::Values(NewCase{3, 0, 3}, NewCase{3, -7, 3}, NewCase{5, 4, 20},
                                           NewCase{4194304, 4, 16777216},
                                           NewCase{16777216, 1, 16777216}, NewCase{0, 4, 0},
                                           NewCase{-1, 4, 0}, NewCase{5000000, 4, 0},
                                           NewCase{4194305, 4, 0}, NewCase{16777217, 0, 0},
                                           // Products that wrap in 32 bits to something small.
                                           NewCase{65536, 65536, 0}, NewCase{65537, 65537, 0},
                                           NewCase{INT32_MAX, INT32_MAX, 0}),
                         hvxtest::CaseName());

TEST(Memory, NullBlocksAreIgnored) {
  hvx_delete(nullptr);
  hvx_freemem(nullptr);
}

TEST(Memory, AllocmemGivesAWritableBlockOrNull) {
  auto* block = static_cast<char*>(hvx_allocmem(64));
  ASSERT_NE(block, nullptr);
  std::memset(block, 'x', 64);
  hvx_freemem(block);
  EXPECT_EQ(hvx_allocmem(UINT64_MAX), nullptr);
}

TEST(Memory, SizeofAndIsrefAreZero) {
  int value = 5;
  EXPECT_EQ(hvx_sizeof(&value), 0);
  EXPECT_EQ(ISREF(&value), 0);
  EXPECT_EQ(hvx_sizeof(nullptr), 0);
  EXPECT_EQ(ISREF(nullptr), 0);
}

}  // namespace
