// Linked lists: order, walks with removal, emptying, data ownership.
#include <gtest/gtest.h>
#include <halvex/lists.h>
#include <halvex/strings.h>

#include <string>
#include <vector>

namespace {

// Builds lists from the addresses of the fixture's integers and compares the data pointers
// gathered from the first entry until the next one is null. The comparison is by address, so it
// shows that the very same data comes back. ListRemove returns the entry after the removed one,
// which lets a loop remove while it walks. The second argument of ListRemove and ListRemoveAll
// decides who owns the data: 0 leaves it to the program, 1 frees it and is meant for blocks from
// NEW.
std::vector<void*> walk(void* list) {
  std::vector<void*> data;
  for (void* at = ListGetFirst(list); at; at = ListGetNext(at)) data.push_back(ListGetData(at));
  return data;
}

class List : public ::testing::Test {
 protected:
  // The entries go first, with flag 0 because the integers are members of the fixture and must not
  // be freed; then the list itself is deleted.
  void TearDown() override {
    ListRemoveAll(list, 0);
    hvx_delete(list);
  }
  void* list = ListCreate();
  int a = 1, b = 2, c = 3, d = 4;
};

TEST_F(List, AddAndAddHeadGiveTheirOrder) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ListGetFirst(list), nullptr);
  EXPECT_EQ(ListAdd(list, &a), &a);
  EXPECT_EQ(ListAdd(list, &b), &b);
  EXPECT_EQ(ListAddHead(list, &c), &c);
  EXPECT_EQ(walk(list), (std::vector<void*>{&c, &a, &b}));
  EXPECT_EQ(ListAdd(list, &d), &d);
  EXPECT_EQ(walk(list), (std::vector<void*>{&c, &a, &b, &d}));
}

TEST_F(List, RemovalDuringAWalkKeepsTheRest) {
  for (int* data : {&a, &b, &c, &d}) ListAdd(list, data);
  for (void* at = ListGetFirst(list); at;) {
    const int value = *static_cast<int*>(ListGetData(at));
    // A removed entry can't be asked for its successor, so that comes from ListRemove. Values 1
    // and 3 stay; removing 2 leads to 3, and removing 4 returns null and ends the loop.
    at = value % 2 == 0 ? ListRemove(at, 0) : ListGetNext(at);
  }
  EXPECT_EQ(walk(list), (std::vector<void*>{&a, &c}));
  // Appending after the last entry was removed goes to the new end.
  ListAdd(list, &b);
  EXPECT_EQ(walk(list), (std::vector<void*>{&a, &c, &b}));
}

TEST_F(List, RemovingTheLastEntryReturnsNullAndTheOnlyOneEmptiesTheList) {
  ListAdd(list, &a);
  ListAdd(list, &b);
  void* last = ListGetNext(ListGetFirst(list));
  EXPECT_EQ(ListRemove(last, 0), nullptr);
  EXPECT_EQ(ListRemove(ListGetFirst(list), 0), nullptr);
  EXPECT_EQ(ListGetFirst(list), nullptr);
  // Adding at both ends after the list ran empty shows that neither end still refers to a removed
  // entry.
  ListAdd(list, &c);
  ListAddHead(list, &d);
  EXPECT_EQ(walk(list), (std::vector<void*>{&d, &c}));
}

TEST_F(List, RemoveGivenTheListItselfRemovesNothing) {
  ListAdd(list, &a);
  // The flag is 1, yet the data must survive: it is a fixture member, not a heap block.
  EXPECT_EQ(ListRemove(list, 1), nullptr);
  EXPECT_EQ(walk(list), std::vector<void*>{&a});
}

TEST_F(List, RemoveAllLeavesAUsableEmptyList) {
  ListAdd(list, &a);
  ListAdd(list, &b);
  EXPECT_EQ(ListRemoveAll(list, 0), list);
  EXPECT_EQ(ListGetFirst(list), nullptr);
  EXPECT_EQ(a + b, 3);  // the program's data, untouched
  ListAdd(list, &c);
  ListAddHead(list, &d);
  EXPECT_EQ(walk(list), (std::vector<void*>{&d, &c}));
}

// Freed blocks are seen by the leak and address checkers of the sanitiser
// builds; here the walk shows the list emptied and a null data skipped.
TEST_F(List, RemovalsWithTheFlagFreeHeapData) {
  ListAdd(list, NEW(4, 1));
  ListAdd(list, nullptr);
  ListAdd(list, NEW(4, 1));
  // The result is the entry that holds null data. The entry itself is not null, so a walk must
  // test entries, not their data.
  EXPECT_NE(ListRemove(ListGetFirst(list), 1), nullptr);
  EXPECT_EQ(ListRemoveAll(list, 1), list);
  EXPECT_EQ(ListGetFirst(list), nullptr);
}

TEST(ListNull, ArgumentsGiveNullAndChangeNothing) {
  int data = 0;
  // The data comes back even though nothing was stored, so the result does not tell whether the
  // add worked, and the data stays with the caller.
  EXPECT_EQ(ListAdd(nullptr, &data), &data);
  EXPECT_EQ(ListAddHead(nullptr, &data), &data);
  EXPECT_EQ(ListGetFirst(nullptr), nullptr);
  EXPECT_EQ(ListGetNext(nullptr), nullptr);
  EXPECT_EQ(ListGetData(nullptr), nullptr);
  EXPECT_EQ(ListRemove(nullptr, 1), nullptr);
  EXPECT_EQ(ListRemoveAll(nullptr, 1), nullptr);
}

}  // namespace
