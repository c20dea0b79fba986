// Bad input across files, settings, images, memory and lists: each case
// gives its neutral result, does not crash and writes nothing unasked.
#include <gtest/gtest.h>
#include <halvex/files.h>
#include <halvex/lists.h>
#include <halvex/strings.h>
#include <halvex/system.h>

#include <cstring>
#include <functional>
#include <string>

#include "file_helpers.h"
#include "stderr_capture.h"

namespace {

using Check = std::function<::testing::AssertionResult(const hvxtest::TempFolder&)>;

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadInput {
  const char* name;
  Check check;
};

// googletest finds this by its name and prints the case as its name instead of as raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

::testing::AssertionResult holds(bool condition, const std::string& what) {
  if (condition) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what;
}

// A file of known bytes, open read-write.
void* sample(const hvxtest::TempFolder& temp, const std::string& bytes = "0123456789") {
  return hvxtest::open_with(temp.file("sample.bin"), bytes, "r+");
}

// Call it after the file is closed, so that a write still held in a buffer would show as well.
bool sample_unchanged(const hvxtest::TempFolder& temp) {
  return hvxtest::read_bytes(temp.file("sample.bin")) == "0123456789";
}

::testing::AssertionResult null_file(const hvxtest::TempFolder&) {
  // The buffer and the value start with known contents, so a call that writes to them despite the
  // null file is noticed at the end.
  char buffer[8] = "keep";
  int32_t value = 5;
  static char whole[64000];
  // The neutral answers differ by call: 1 from hvx_read and hvx_eof, 0 from hvx_read_line_int,
  // null from hvx_read_line_str and __write, and an empty string in the caller's buffer from
  // hvx_file_read.
  const bool neutral = hvx_read(nullptr, buffer, 8) == 1 && hvx_read_line_int(nullptr, &value) == 0 &&
                       hvx_read_line_str(nullptr) == nullptr && __write(nullptr, "x", 1) == nullptr &&
                       hvx_eof(nullptr) == 1 && hvx_file_read(nullptr, whole)[0] == '\0';
  GET(nullptr, 1, buffer, 4);
  PUT(nullptr, 1, buffer, 4);
  hvx_closefile(nullptr);
  return holds(neutral && value == 5 && std::strcmp(buffer, "keep") == 0, "null file answered");
}

::testing::AssertionResult null_buffers(const hvxtest::TempFolder& temp) {
  void* file = sample(temp);
  const bool neutral = hvx_read(file, nullptr, 8) == 1 && hvx_read_line_int(file, nullptr) == 0 &&
                       __write(file, nullptr, 4) == nullptr && hvx_file_read(file, nullptr) == nullptr;
  GET(file, 1, nullptr, 4);
  PUT(file, 1, nullptr, 4);
  // Nothing was consumed either.
  char buffer[4];
  // A size of 4 yields three bytes and the terminator. "012" shows that the file is still at its
  // start after the refused calls; had one of them consumed bytes, the text would begin later.
  const bool first = hvx_read(file, buffer, 4) == 0 && std::strcmp(buffer, "012") == 0;
  hvx_closefile(file);
  return holds(neutral && first && sample_unchanged(temp), "null buffer used");
}

::testing::AssertionResult negative_lengths_and_records(const hvxtest::TempFolder& temp) {
  void* file = sample(temp);
  char buffer[8] = "keep";
  const bool neutral = hvx_read(file, buffer, 0) == 1 && hvx_read(file, buffer, -5) == 1;
  // Records count from 1, so these three lie below the range. INT32_MIN also catches arithmetic
  // such as record - 1, which would overflow 32 bits.
  for (int32_t record : {0, -1, INT32_MIN}) {
    GET(file, record, buffer, 4);
    PUT(file, record, "XXXX", 4);
  }
  // Here the record is valid, so the length alone has to cause the refusal. Four X bytes at record
  // 1 would otherwise turn the sample into "XXXX456789".
  for (int32_t length : {0, -1, INT32_MIN}) {
    GET(file, 1, buffer, length);
    PUT(file, 1, "XXXX", length);
  }
  hvx_closefile(file);
  return holds(neutral && std::strcmp(buffer, "keep") == 0 && sample_unchanged(temp),
               "bad length or record used");
}

::testing::AssertionResult handle_never_issued(const hvxtest::TempFolder& temp) {
  void* file = sample(temp);
  // A non-null value that no open call returned, close to a real handle. The calls have to
  // recognise it as unknown, as a null check would let it through.
  void* never = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(file) + 1000);
  char buffer[8] = "keep";
  const bool neutral = hvx_read(never, buffer, 8) == 1 && __write(never, "x", 1) == nullptr;
  PUT(never, 1, "XXXX", 4);
  hvx_closefile(never);
  // Closing the unknown handle must not close the real one: a read of two bytes and the terminator
  // still succeeds with 0.
  const bool still_open = hvx_read(file, buffer, 3) == 0;
  hvx_closefile(file);
  return holds(neutral && still_open && sample_unchanged(temp), "unknown handle reached a file");
}

::testing::AssertionResult handle_already_closed(const hvxtest::TempFolder& temp) {
  void* file = sample(temp);
  hvx_closefile(file);
  // Opened after the first file is closed, so that if the old handle's value or slot were used
  // again, the stale calls below would land in this file.
  void* other = hvxtest::open_with(temp.file("other.bin"), "other", "r+");
  PUT(file, 1, "XXXX", 4);
  __write(file, "YY", 2);
  hvx_closefile(file);
  // The live handle still works: one byte at record 1 turns "other" into "Other". "XXXX" or "YY"
  // in the result would mean that a stale call got through.
  PUT(other, 1, "O", 1);
  hvx_closefile(other);
  return holds(hvx_eof(file) == 1 && sample_unchanged(temp) &&
                   hvxtest::read_bytes(temp.file("other.bin")) == "Other",
               "closed handle reached a file");
}

::testing::AssertionResult open_refusals(const hvxtest::TempFolder& temp) {
  void* file = nullptr;
  hvxtest::StderrCapture capture;
  // Three refusals: a missing file, a folder opened as a file, and an unknown mode letter. Each
  // must return -1 and leave the handle null, and the unknown mode must not create its file
  // either.
  const bool refused = hvx_openfile(&file, temp.file("missing").c_str(), "r") == -1 &&
                       hvx_openfile(&file, temp.path().string().c_str(), "r") == -1 &&
                       hvx_openfile(&file, temp.file("mode").c_str(), "z") == -1;
  const std::string err = capture.text();
  // find() == 0 asks for the message at the very start of standard error, so nothing may be
  // printed before it.
  return holds(refused && file == nullptr && !std::filesystem::exists(temp.file("mode")) &&
                   err.find("hvx_openfile: cannot open") == 0,
               "open accepted or was silent: " + err);
}

::testing::AssertionResult file_deleted_while_open(const hvxtest::TempFolder& temp) {
  void* file = sample(temp);
  // What the calls return after this depends on how the system treats a deleted open file, so
  // their results are not checked. The case asks that they do not crash and that the closed handle
  // reports its end.
  std::remove(temp.file("sample.bin").c_str());
  char buffer[8];
  hvx_read(file, buffer, sizeof buffer);
  PUT(file, 1, "x", 1);
  hvx_read_line_str(file);
  hvx_closefile(file);
  return holds(hvx_eof(file) == 1, "closed file not at its end");
}

::testing::AssertionResult line_of_only_cr(const hvxtest::TempFolder& temp) {
  void* file = hvxtest::open_with(temp.file("cr.txt"), "\r\r", "r");
  const char* first = hvx_read_line_str(file);
  const char* second = hvx_read_line_str(file);
  const bool ended = hvx_read_line_str(file) == nullptr;
  hvx_closefile(file);
  // Each carriage return ends a line of its own, so "\r\r" is two empty lines and then the end.
  // The pointer tests tell an empty line from null.
  return holds(first && !*first && second && !*second && ended, "CR lines misread");
}

::testing::AssertionResult number_lines_without_digits_or_too_long(const hvxtest::TempFolder& temp) {
  void* file = hvxtest::open_with(temp.file("n.txt"), "--x\n" + std::string(130, '9') + "\n", "r");
  int32_t value = 1;
  // The return value is the number of characters read, not a success flag: "--x" gives 3, and the
  // value becomes 0 instead of keeping its 1.
  const bool no_digits = hvx_read_line_int(file, &value) == 3 && value == 0;
  // A line is taken in pieces of at most 127 characters. The 130 nines come as 127, whose number
  // is held at INT32_MAX, and then as the remaining 3, read as 999.
  const bool cut = hvx_read_line_int(file, &value) == 127 && value == INT32_MAX;
  const bool rest = hvx_read_line_int(file, &value) == 3 && value == 999;
  hvx_closefile(file);
  return holds(no_digits && cut && rest, "number lines misread");
}

::testing::AssertionResult home_of_10000_bytes(const hvxtest::TempFolder&) {
  hvxtest::EnvGuard guard("HOME");
  // A slash and 9999 letters make 10000 bytes. With "/.local/share" added the expected result has
  // 10013, so a fixed buffer on the way would show as a shorter text.
  const std::string home = "/" + std::string(9999, 'h');
  hvxtest::set_env("HOME", home.c_str());
  const std::string result = hvx_reggetstring(nullptr, "LOCALAPPDATA", "default");
#ifdef _WIN32
  const bool whole_or_default = result == "default";  // HOME means nothing there
#else
  const bool whole_or_default = result == home + "/.local/share";
#endif
  return holds(whole_or_default, "cut setting of " + std::to_string(result.size()) + " bytes");
}

::testing::AssertionResult zero_memory_of_no_bytes(const hvxtest::TempFolder&) {
  char bytes[4] = "abc";
  ZeroMemory(bytes, 0);
  // Taken as an unsigned size, -1 would be enormous, so negative lengths have to be stopped before
  // any conversion.
  ZeroMemory(bytes, -1);
  ZeroMemory(bytes, INT32_MIN);
  ZeroMemory(nullptr, 16);
  return holds(std::strcmp(bytes, "abc") == 0, "bytes cleared");
}

::testing::AssertionResult bitmap_size_of_bad_images(const hvxtest::TempFolder&) {
  bool zero = true;
  for (int32_t image : {0, 128, -1, INT32_MIN, INT32_MAX}) {
    // Starting at 9 shows that the zeros are written by the call and not left over.
    int32_t width = 9, height = 9;
    GETBITMAPSIZE(image, &width, &height);
    zero = zero && width == 0 && height == 0;
    GETBITMAPSIZE(image, nullptr, nullptr);
  }
  int32_t width = 9;
  // With one pointer null the other is still passed. The case asks for no crash here and does not
  // check the size.
  GETBITMAPSIZE(1, &width, nullptr);
  GETBITMAPSIZE(1, nullptr, &width);
  return holds(zero, "size of a bad image");
}

::testing::AssertionResult list_remove_of_the_list(const hvxtest::TempFolder&) {
  void* list = ListCreate();
  int data = 1;
  ListAdd(list, &data);
  // The list's own handle is passed where a node is expected. The result must be null, and the
  // first node must still carry the address of data.
  const bool neutral = ListRemove(list, 1) == nullptr && ListGetData(ListGetFirst(list)) == &data;
  ListRemoveAll(list, 0);
  hvx_delete(list);
  return holds(neutral, "the list removed itself");
}

// A position is not a list: every list operation given one leaves the list
// as it was (emptying through it once overran the node's heap block).
::testing::AssertionResult list_operations_on_a_position(const hvxtest::TempFolder&) {
  void* list = ListCreate();
  int first = 1, second = 2, other = 3;
  ListAdd(list, &first);
  ListAdd(list, &second);
  void* position = ListGetFirst(list);
  const bool neutral = ListRemoveAll(position, 0) == nullptr && ListAdd(position, &other) == &other &&
                       ListAddHead(position, &other) == &other && ListGetFirst(position) == nullptr;
  void* at = ListGetFirst(list);
  const bool kept = ListGetData(at) == &first && ListGetData(ListGetNext(at)) == &second &&
                    ListGetNext(ListGetNext(at)) == nullptr;
  ListRemoveAll(list, 0);
  hvx_delete(list);
  return holds(neutral && kept, "a position was taken for a list");
}

// A zero-filled block the size of a header, never made by ListCreate.
::testing::AssertionResult list_operations_on_a_plain_block(const hvxtest::TempFolder&) {
  void* block = NEW(64, 1);
  int data = 1;
  const bool neutral = ListAdd(block, &data) == &data && ListAddHead(block, &data) == &data &&
                       ListGetFirst(block) == nullptr && ListRemoveAll(block, 1) == nullptr;
  const auto* bytes = static_cast<const unsigned char*>(block);
  bool zero = true;
  for (int i = 0; i < 64; ++i) zero = zero && bytes[i] == 0;
  hvx_delete(block);
  return holds(neutral && zero, "a plain block was taken for a list");
}

class BadInputs : public ::testing::TestWithParam<BadInput> {};

// A case that expects a documented line captures it itself; anything else
// on standard error is a fault.
TEST_P(BadInputs, GiveTheNeutralResult) {
  hvxtest::TempFolder temp;
  hvxtest::StderrCapture capture;
  EXPECT_TRUE(GetParam().check(temp));
  EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(BadInput{"NullFile", null_file}, BadInput{"NullBuffers", null_buffers},
                      BadInput{"NegativeLengthsAndRecords", negative_lengths_and_records},
                      BadInput{"HandleNeverIssued", handle_never_issued},
                      BadInput{"HandleAlreadyClosed", handle_already_closed},
                      BadInput{"MissingFileFolderAndRefusedMode", open_refusals},
                      BadInput{"FileDeletedWhileOpen", file_deleted_while_open},
                      BadInput{"LineOfOnlyCR", line_of_only_cr},
                      BadInput{"NumberLinesWithoutDigitsOrTooLong",
                               number_lines_without_digits_or_too_long},
                      BadInput{"HomeOf10000Bytes", home_of_10000_bytes},
                      BadInput{"ZeroMemoryOfNoBytes", zero_memory_of_no_bytes},
                      BadInput{"BitmapSizeOfBadImages", bitmap_size_of_bad_images},
                      BadInput{"ListRemoveOfTheList", list_remove_of_the_list},
                      BadInput{"ListOperationsOnAPosition", list_operations_on_a_position},
                      BadInput{"ListOperationsOnAPlainBlock", list_operations_on_a_plain_block}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
