// Handles after their close and values the library never issued: nothing
// reaches another file, even when the C library reuses the closed file's
// descriptor and stream address for the next open.
#include <gtest/gtest.h>
#include <halvex/files.h>

#include <cstdint>
#include <string>

#include "file_helpers.h"

namespace {

// Every operation on the handle, as a program might make them by mistake.
void use_every_way(void* file) {
  char buffer[64] = "untouched";
  EXPECT_EQ(hvx_read(file, buffer, sizeof buffer), 1);
  int32_t value = -5;
  EXPECT_EQ(hvx_read_line_int(file, &value), 0);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(hvx_read_line_str(file), nullptr);
  EXPECT_EQ(__write(file, "stale", 5), nullptr);
  PUT(file, 1, "STALE", 5);
  GET(file, 1, buffer, 5);
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(hvx_eof(file), 1);
  static char whole[64000];
  EXPECT_STREQ(hvx_file_read(file, whole), "");
  hvx_closefile(file);
}

TEST(StaleHandle, ReachesNothingOfTheFileOpenedAfterIt) {
  hvxtest::TempFolder temp;
  void* first = hvxtest::open_with(temp.file("first.txt"), "first", "r+");
  ASSERT_NE(first, nullptr);
  hvx_closefile(first);
  const std::string second_path = temp.file("second.txt");
  void* second = hvxtest::open_with(second_path, "second file", "r+");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);

  use_every_way(first);

  // The second close of the first handle left the second file open.
  PUT(second, 1, "SECOND", 6);
  hvx_closefile(second);
  EXPECT_EQ(hvxtest::read_bytes(second_path), "SECOND file");
  EXPECT_EQ(hvxtest::read_bytes(temp.file("first.txt")), "first");
}

TEST(StaleHandle, ValuesNeverIssuedDoNothing) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("open.txt");
  void* open = hvxtest::open_with(path, "open", "r+");
  ASSERT_NE(open, nullptr);
  int local = 0;
  for (void* never : {static_cast<void*>(&local), reinterpret_cast<void*>(UINTPTR_MAX),
                      reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(open) + 1),
                      static_cast<void*>(nullptr)}) {
    use_every_way(never);
  }
  char buffer[8];
  EXPECT_EQ(hvx_read(open, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "open");
  hvx_closefile(open);
  EXPECT_EQ(hvxtest::read_bytes(path), "open");
}

TEST(StaleHandle, AFileDeletedWhileOpenIsUsedAndClosedWithoutHarm) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("doomed.txt");
  void* file = hvxtest::open_with(path, "doomed\n", "r+");
  ASSERT_NE(file, nullptr);
  std::remove(path.c_str());  // may be refused where open files cannot go
  char buffer[8];
  hvx_read(file, buffer, sizeof buffer);
  PUT(file, 1, "x", 1);
  __write(file, "y", 1);
  hvx_read_line_str(file);
  hvx_closefile(file);
  EXPECT_EQ(hvx_eof(file), 1);
}

}  // namespace
