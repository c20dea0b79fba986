// The rotating pools: which pool a result lands in, how long it stays
// intact, and the append pool's rule that a result is never an argument.
#include <gtest/gtest.h>
#include <halvex/strings.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "case_print.h"
#include "core/strings/string_pools.h"
#include "support/case_name.h"

#ifndef _WIN32
#include <sys/resource.h>

#include "support/child_process.h"
#endif

namespace {

template <typename Pool>
bool in_pool(const Pool& pool, const char* result) {
  const char* first = &pool.slot[0][0];
  return result >= first && result < first + sizeof pool.slot;
}

// Unrelated small concatenations, to move the append pool on.
void spend_appends(int count) {
  for (int i = 0; i < count; ++i) hvx_append("x", "y");
}

TEST(AppendPool, NestedAndSelfConcatenationKeepTheirInput) {
  const char* ab = hvx_append("ab", "cd");
  EXPECT_STREQ(hvx_append(ab, ab), "abcdabcd");
  EXPECT_STREQ(hvx_append(hvx_append(hvx_append("x", "y"), "z"), "!"), "xyz!");
  EXPECT_STREQ(ab, "abcd");
}

TEST(AppendPool, SkipsTheSlotsHoldingItsArguments) {
  const char* left = hvx_append("le", "ft");
  const char* right = hvx_append("ri", "ght");
  spend_appends(62);  // the next two slots are now left's and right's
  const char* joined = hvx_append(left, right);
  EXPECT_STREQ(joined, "leftright");
  EXPECT_NE(joined, left);
  EXPECT_NE(joined, right);
  EXPECT_STREQ(left, "left");
  EXPECT_STREQ(right, "right");
  EXPECT_EQ(joined, left + 2 * decltype(hvx_append_pool)::slot_stride)
      << "the first slot that is neither argument is taken";
}

TEST(AppendPool, ResultIntactUntilThePoolWraps) {
  const char* kept = hvx_append("ke", "pt");
  spend_appends(63);
  EXPECT_STREQ(kept, "kept");
  spend_appends(1);
  EXPECT_STREQ(kept, "xy");
}

// Lengths of recent results are remembered; a slot written again must be
// measured by its new text.
TEST(AppendPool, ReusedSlotsAreMeasuredByTheirNewText) {
  const char* number = hvx_str(12345, 0);
  for (int i = 0; i < 31; ++i) hvx_chr('a');
  ASSERT_EQ(hvx_chr('Z'), number);
  EXPECT_STREQ(hvx_append(number, "!"), "Z!");
  EXPECT_STREQ(hvx_append(hvx_chr(0), "y"), "y");
  const char* line = hvx_append("long line ", "of text");
  spend_appends(64);
  EXPECT_STREQ(hvx_append(line, "?"), "xy?");
}

TEST(AppendPool, SlotHandedOutAgainIsMeasuredAfresh) {
  const char* number = hvx_str(12345, 0);
  for (int i = 0; i < 31; ++i) HVX_POOL_SLOT(hvx_str_pool);
  char* again = HVX_POOL_SLOT(hvx_str_pool);
  ASSERT_EQ(again, number);
  std::memcpy(again, "ab", 3);  // shorter, the old digits still behind it
  EXPECT_STREQ(hvx_append(number, "!"), "ab!");
}

// A left argument may point into the middle of the slot the result takes
// (only slot starts are kept apart): its text moves down intact, at every
// length the copy handles differently.
class AppendInsideTheTarget : public ::testing::TestWithParam<int> {};

TEST_P(AppendInsideTheTarget, MovesTheLeftTextDownIntact) {
  std::string text;
  for (int i = 0; i < GetParam(); ++i) text += static_cast<char>('a' + i % 26);
  const char* whole = hvx_append(text.c_str(), "");
  spend_appends(63);
  const char* moved = hvx_append(whole + 1, "!");
  ASSERT_EQ(moved, whole);
  EXPECT_EQ(std::string(moved), text.substr(1) + "!");
}

INSTANTIATE_TEST_SUITE_P(Lengths, AppendInsideTheTarget,
                         ::testing::Values(2, 4, 6, 9, 17, 33, 64, 65, 100, 5000),
                         hvxtest::CaseName());

TEST(SlicePool, ResultIntactUntilThePoolWraps) {
  const char* kept = hvx_left("kept", 4);
  for (int i = 0; i < 15; ++i) hvx_right("other", 2);
  EXPECT_STREQ(kept, "kept");
  hvx_mid("other", 1, 2);
  EXPECT_STREQ(kept, "ot");
}

TEST(NumberPool, ResultIntactUntilThePoolWraps) {
  const char* kept = hvx_str(42, 0);
  for (int i = 0; i < 31; ++i) hvx_chr('a');
  EXPECT_STREQ(kept, "42");
  hvx_chr('b');
  EXPECT_STREQ(kept, "b");
}

TEST(LtrimPool, ResultIntactUntilThePoolWraps) {
  const char* kept = hvx_ltrim("  kept");
  for (int i = 0; i < 3; ++i) hvx_ltrim(" x");
  EXPECT_STREQ(kept, "kept");
  hvx_ltrim(" y");
  EXPECT_STREQ(kept, "y");
}

// Where a concatenation of the given length of text lands.
enum class Home { small_pool, large_pool, heap };

struct SizeCase {
  std::size_t text_bytes;
  Home home;
};

void PrintTo(const SizeCase& c, std::ostream* os) { hvxtest::describe(os, c.text_bytes); }

class AppendSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AppendSize, GoesToThePoolItFits) {
  const SizeCase c = GetParam();
  const std::string left(c.text_bytes / 2, 'l');
  const std::string right(c.text_bytes - left.size(), 'r');
  const char* joined = hvx_append(left.c_str(), right.c_str());
  ASSERT_EQ(std::strlen(joined), c.text_bytes);
  EXPECT_EQ(std::string(joined), left + right);
  EXPECT_EQ(in_pool(hvx_append_pool, joined), c.home == Home::small_pool);
  EXPECT_EQ(in_pool(hvx_append_pool_lg, joined), c.home == Home::large_pool);
  if (c.home == Home::heap) hvx_freemem(const_cast<char*>(joined));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, AppendSize,
    ::testing::Values(SizeCase{0, Home::small_pool}, SizeCase{65535, Home::small_pool},
                      SizeCase{65536, Home::large_pool}, SizeCase{524287, Home::large_pool},
                      SizeCase{524288, Home::heap}, SizeCase{2000000, Home::heap}),
    hvxtest::CaseName());

TEST(AppendPool, NullCountsAsEmpty) {
  EXPECT_STREQ(hvx_append(nullptr, nullptr), "");
  EXPECT_STREQ(hvx_append("a", nullptr), "a");
  EXPECT_STREQ(hvx_append(nullptr, "b"), "b");
}

TEST(StrDup, CopiesToTheHeap) {
  char text[] = "abc";
  const char* copy = hvx_str_dup(text);
  text[0] = 'X';
  EXPECT_STREQ(copy, "abc");
  const char* empty = hvx_str_dup(nullptr);
  EXPECT_STREQ(empty, "");
  EXPECT_NE(empty, hvx_empty_str);
  hvx_freemem(const_cast<char*>(copy));
  hvx_freemem(const_cast<char*>(empty));
}

#ifdef _WIN32
// The Windows build selects slots through exported functions; the string
// functions take the very slot those would have handed out next.
TEST(PoolSlots, StringFunctionsTakeTheNextSlot) {
  char* slice = hvx_slice_pool_slot();
  EXPECT_EQ(hvx_left("abc", 2), slice + decltype(hvx_slice_pool)::slot_stride);
  char* number = hvx_str_pool_slot();
  EXPECT_EQ(hvx_chr('A'), number + decltype(hvx_str_pool)::slot_stride);
  char* trimmed = hvx_ltrim_pool_slot();
  EXPECT_EQ(hvx_ltrim(" a"), trimmed + decltype(hvx_ltrim_pool)::slot_stride);
  char* small = hvx_append_pool_slot();
  EXPECT_EQ(hvx_append("a", "b"), small + decltype(hvx_append_pool)::slot_stride);
  char* large = hvx_append_pool_lg_slot();
  const std::string big(70000, 'b');
  EXPECT_EQ(hvx_append(big.c_str(), ""), large + decltype(hvx_append_pool_lg)::slot_stride);
}

TEST(PoolSlots, SlotsRotateThroughTheWholePool) {
  char* first = hvx_slice_pool_slot();
  for (int i = 1; i < 16; ++i) {
    EXPECT_EQ(hvx_slice_pool_slot(), first + i * decltype(hvx_slice_pool)::slot_stride);
  }
  EXPECT_EQ(hvx_slice_pool_slot(), first);
}
#else
TEST(AppendHeap, ExhaustionReportsAndGivesTheEmptyString) {
  const hvxtest::ChildResult child = hvxtest::run_in_child([] {
    const std::string half(400000, 'h');
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // No room left for a new block of this size.
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    return hvx_append(half.c_str(), half.c_str()) == hvx_empty_str ? 0 : 1;
  });
  EXPECT_EQ(child.exit_status, 0);
  EXPECT_EQ(child.err, "hvx_append: memory allocation failed (need 800001)\n");
}
#endif

}  // namespace
