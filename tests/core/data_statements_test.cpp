// DATA blocks: registering, RESTORE, READ into 1-, 2- and 4-byte targets,
// the full table.
#include <gtest/gtest.h>
#include <halvex/data.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace {

// Each case starts from an empty table, whatever ran before it.
class Data : public ::testing::Test {
 protected:
  void SetUp() override { hvx_cleanup_data_system(); }
  void TearDown() override { hvx_cleanup_data_system(); }

  // Each value starts at -1, so a read that stores nothing shows as -1 and differs from the 0 that
  // a read past the end stores.
  static std::vector<int32_t> read(int count) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) {
      int32_t value = -1;
      hvx_getdata_int(&value);
      values.push_back(value);
    }
    return values;
  }
};

const int32_t tens[] = {10, 20, 30};
const int32_t hundreds[] = {100, 200, 300};

TEST_F(Data, RestoredBlockReadsItsValuesThenZero) {
  hvx_register_int_data("test_data", tens, 3);
  hvx_restore_data("test_data");
  EXPECT_EQ(read(5), (std::vector<int32_t>{10, 20, 30, 0, 0}));
}

TEST_F(Data, ReRegisteringReplacesAndRewindsWithoutANewEntry) {
  hvx_register_int_data("block", tens, 3);
  hvx_register_int_data("other", hundreds, 3);
  hvx_restore_data("block");
  read(2);
  // The block is current and two values in. Registering it again rewinds it and keeps it current,
  // so reading gives 100 and 200, then 0 because the new count is 2.
  hvx_register_int_data("block", hundreds, 2);
  EXPECT_EQ(read(3), (std::vector<int32_t>{100, 200, 0}));
  // Cleanup returns the number of entries it dropped. 2 and not 3 shows that the second "block"
  // took over the old entry.
  EXPECT_EQ(hvx_cleanup_data_system(), 2);
}

TEST_F(Data, NamesAreCaseSensitive) {
  hvx_register_int_data("Block", tens, 3);
  hvx_register_int_data("block", hundreds, 3);
  hvx_restore_data("block");
  EXPECT_EQ(read(1), std::vector<int32_t>{100});
}

TEST_F(Data, RestoreOfNullTakesTheFirstBlockAndOfAnUnknownNameNone) {
  // With an empty table there is no first block to take, so the read gives 0.
  hvx_restore_data(nullptr);
  EXPECT_EQ(read(1), std::vector<int32_t>{0});
  hvx_register_int_data("first", tens, 3);
  hvx_register_int_data("second", hundreds, 3);
  hvx_restore_data("second");
  // Null goes back to the block registered first, although "second" is current.
  hvx_restore_data(nullptr);
  EXPECT_EQ(read(1), std::vector<int32_t>{10});
  hvx_restore_data("unknown");
  EXPECT_EQ(read(1), std::vector<int32_t>{0});
}

TEST_F(Data, NamedReadSwitchesBlockWithoutRewinding) {
  hvx_register_int_data("first", tens, 3);
  hvx_register_int_data("second", hundreds, 3);
  hvx_restore_data("first");
  int32_t value = 0;
  // Each block keeps its own position. The three reads give 100, 10 and then 200: coming back to
  // "second" goes on where it stopped.
  hvx_getdata_to("second", &value, 4);
  EXPECT_EQ(value, 100);
  hvx_getdata_to("first", &value, 4);
  EXPECT_EQ(value, 10);
  hvx_getdata_to("second", &value, 4);
  EXPECT_EQ(value, 200);
  // An unknown or empty name keeps the current block.
  hvx_getdata_to("unknown", &value, 4);
  // "second" is still current, so the unknown name reads its third value, 300. The empty name then
  // finds the same block used up and gets 0.
  EXPECT_EQ(value, 300);
  hvx_getdata_to("", &value, 4);
  EXPECT_EQ(value, 0);
}

// A size of 4 or more stores four bytes, 2 stores the low two, 1 and 3 store the low one, and 0 or
// less stores nothing. 70000 is 0x11170, so two bytes keep 0x1170, which is 4464. 300 is 0x12C, so
// one byte keeps 0x2C, which is 44.
struct TargetCase {
  int32_t value;
  int32_t size;
  uint32_t stored;  // the four bytes of a target that held 0xAAAAAAAA
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.value << " into " << c.size << " bytes";
}

class Targets : public ::testing::TestWithParam<TargetCase> {
 protected:
  void SetUp() override { hvx_cleanup_data_system(); }
  void TearDown() override { hvx_cleanup_data_system(); }
};

TEST_P(Targets, TruncateToTheirSize) {
  const TargetCase& c = GetParam();
  hvx_register_int_data("one", &c.value, 1);
  hvx_restore_data("one");
  // The pattern makes bytes the call did not write visible, both beyond a short target and when
  // the size is refused.
  uint32_t target = 0xAAAAAAAAu;
  // A null name reads from the current block, the one just restored.
  hvx_getdata_to(nullptr, &target, c.size);
  EXPECT_EQ(target, c.stored);
}

// Little-endian: the low bytes of the target are the ones written.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Targets,
    ::testing::Values(TargetCase{70000, 4, 70000u}, TargetCase{70000, 8, 70000u},
                      TargetCase{70000, 2, 0xAAAA0000u | 4464u}, TargetCase{-1, 2, 0xAAAAFFFFu},
                      TargetCase{300, 1, 0xAAAAAA00u | 44u}, TargetCase{300, 3, 0xAAAAAA00u | 44u},
                      TargetCase{300, 0, 0xAAAAAAAAu}, TargetCase{300, -4, 0xAAAAAAAAu}),
    hvxtest::CaseName());

TEST_F(Data, FullTableIgnoresNewNamesButStillUpdatesOldOnes) {
  std::vector<std::string> names;
  // One name more than the table's 64 entries: block0 to block63 fit and block64 is refused.
  for (int i = 0; i < 65; ++i) names.push_back("block" + std::to_string(i));
  for (const std::string& name : names) hvx_register_int_data(name.c_str(), tens, 3);
  hvx_restore_data("block64");
  // Restoring the refused name leaves no current block, so the read gives 0.
  EXPECT_EQ(read(1), std::vector<int32_t>{0});
  // A known name is replaced in place even when the table is full. Cleanup still counts 64 below.
  hvx_register_int_data("block63", hundreds, 3);
  hvx_restore_data("block63");
  EXPECT_EQ(read(2), (std::vector<int32_t>{100, 200}));
  EXPECT_EQ(hvx_cleanup_data_system(), 64);
}

TEST_F(Data, RefusedRegistrationsChangeNothing) {
  // A null name, null values and a negative count are refused one at a time, with the other
  // arguments valid. The count of 0 shows that none left an entry behind.
  hvx_register_int_data(nullptr, tens, 3);
  hvx_register_int_data("no values", nullptr, 3);
  hvx_register_int_data("negative", tens, -1);
  EXPECT_EQ(hvx_cleanup_data_system(), 0);
}

TEST_F(Data, EmptyBlocksAndTheDoNothingEntries) {
  hvx_init_data_block("empty");
  hvx_add_data_int(5);
  hvx_add_data_string("text");
  hvx_restore_data("empty");
  // The 5 and the text added above do not reach the block, so reading it gives 0 as for a block
  // that is used up.
  EXPECT_EQ(read(1), std::vector<int32_t>{0});
  const char* text = "unset";
  // Starts as a different text, to show that the call stores an empty string and does not leave
  // the pointer alone.
  hvx_getdata_string(&text);
  EXPECT_STREQ(text, "");
  // Null targets must be ignored without a crash; there is no result to check.
  hvx_getdata_string(nullptr);
  hvx_getdata_int(nullptr);
  hvx_getdata(nullptr);
}

TEST_F(Data, TestDataHasItsTwoBlocks) {
  hvx_init_test_data();
  hvx_restore_data("another_block");
  int32_t value = 0;
  hvx_getdata(&value);
  EXPECT_EQ(value, 100);
  hvx_restore_data("test_data");
  EXPECT_EQ(read(3), (std::vector<int32_t>{10, 20, 30}));
}

TEST_F(Data, CleanupLeavesNoCurrentBlockAndInitForgetsTheTable) {
  hvx_register_int_data("block", tens, 3);
  hvx_restore_data("block");
  EXPECT_EQ(hvx_cleanup_data_system(), 1);
  // The name was restored before cleanup, so a current block left behind would give 10 here.
  EXPECT_EQ(read(1), std::vector<int32_t>{0});
  // After cleanup the same name registers as new and reads from its first value.
  hvx_register_int_data("block", hundreds, 3);
  hvx_restore_data("block");
  EXPECT_EQ(read(1), std::vector<int32_t>{100});
}

}  // namespace
