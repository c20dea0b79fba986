// Records at their byte offsets, raw writes, block and whole-file reads.
#include <gtest/gtest.h>
#include <halvex/files.h>

#include <cstdint>
#include <random>
#include <string>

#include "file_helpers.h"
#include "stderr_capture.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Each test creates a file with known content in a temporary folder and works on it through one
// open handle. Records are numbered from 1, so record n of size s starts at byte (n - 1) * s,
// while raw writes and block reads go on from the current position. Tests that write close the
// handle before they look at the file on disk, because data may still sit in the stream's buffer
// until then. A failed open ends the test at once, as the later calls need the handle.
TEST(Records, PutWritesRecordThreeOf16AtBytes32To47) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("records.bin");
  void* file = hvxtest::open_with(path, "", "w+");
  ASSERT_NE(file, nullptr);
  const std::string record = "0123456789abcdef";
  PUT(file, 3, record.data(), 16);
  hvx_closefile(file);
  const std::string bytes = hvxtest::read_bytes(path);
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(bytes.substr(32), record);
  EXPECT_EQ(bytes.substr(0, 32), std::string(32, '\0'));
}

TEST(Records, GetReadsByNumberAndRecordZeroDoesNothing) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("records.bin"), "aaaabbbbccccdddd", "r");
  ASSERT_NE(file, nullptr);
  // GET fills four bytes and adds no terminator, so the fifth byte of the initial text is what
  // ends the string for the comparisons.
  char buffer[5] = "....";
  GET(file, 3, buffer, 4);
  EXPECT_STREQ(buffer, "cccc");
  // Record numbers and sizes below 1 must leave the buffer alone. A read that treated them as
  // record 1 would show as "aaaa" in place of "cccc".
  GET(file, 0, buffer, 4);
  GET(file, -1, buffer, 4);
  GET(file, 1, buffer, 0);
  GET(file, 1, buffer, -4);
  EXPECT_STREQ(buffer, "cccc");
  hvx_closefile(file);
}

// A buffered read-write stream: the close writes the last record out.
TEST(Records, ReadWriteFileHoldsItsLastRecordAfterClose) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("records.bin");
  void* file = hvxtest::open_with(path, std::string(24, '-'), "r+");
  ASSERT_NE(file, nullptr);
  PUT(file, 1, "first", 5);
  // Record 4 of 5 bytes starts at 15, so of the 24 dashes bytes 5 to 14 and 20 to 23 survive.
  PUT(file, 4, "last.", 5);
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), "first" + std::string(10, '-') + "last." + "----");
}

// Byte 10 written on Windows in text mode would grow into the next record.
TEST(Records, HoldingLineEndBytesKeepTheirLength) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("records.bin");
  void* file = hvxtest::open_with(path, "", "w+");
  ASSERT_NE(file, nullptr);
  PUT(file, 1, "a\nb\r", 4);
  // 0x1a is included because a Windows text-mode read takes it for the end of the file.
  PUT(file, 2, "\n\n\x1a\n", 4);
  char back[5] = {};
  // This read follows writes on the same stream. C streams need a seek or flush between the two,
  // and the caller leaves that to GET.
  GET(file, 1, back, 4);
  EXPECT_EQ(std::string(back, 4), "a\nb\r");
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), std::string("a\nb\r\n\n\x1a\n", 8));
}

// Offsets past 2 GiB; the file is sparse.
TEST(Records, BeyondTwoGibLandAtTheirOffset) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("large.bin");
  void* file = hvxtest::open_with(path, "", "w+");
  ASSERT_NE(file, nullptr);
  const std::string head(16384, 'h');
  const std::string far(16384, 'f');
  PUT(file, 1, head.data(), 16384);
  PUT(file, 200001, far.data(), 16384);  // byte 3 276 800 000
  std::string back(16384, '\0');
  GET(file, 200001, back.data(), 16384);
  EXPECT_EQ(back, far);
  GET(file, 1, back.data(), 16384);
  EXPECT_EQ(back, head);
  hvx_closefile(file);
  EXPECT_EQ(std::filesystem::file_size(path), 200001ull * 16384);
}

#ifndef _WIN32
// Record i of a crash run: its number, then bytes that differ from record
// to record.
std::string crash_record(uint32_t i, int32_t length) {
  std::string record(static_cast<std::size_t>(length), '\0');
  for (std::size_t j = 0; j < record.size(); ++j) {
    record[j] = static_cast<char>(j < 4 ? i >> (8 * j) : i * 31 + j * 7 + 1);
  }
  return record;
}

// Writes records 1, 2, 3 ... and sends the number of each PUT that has
// returned through the pipe, until killed.
[[noreturn]] void write_records_until_killed(const std::string& path, int32_t length, int report) {
  void* file = nullptr;
  if (hvx_openfile(&file, path.c_str(), "w+") != 0) _exit(1);
  constexpr uint32_t kMostRecords = 3000;
  for (uint32_t i = 0; i < kMostRecords; ++i) {
    const std::string record = crash_record(i, length);
    PUT(file, static_cast<int32_t>(i) + 1, record.data(), length);
    if (write(report, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
  }
  for (;;) pause();
}

// The number of the last PUT the child reported before it was killed;
// -1 for none.
long long kill_after_reports(pid_t child, int report, int reports, unsigned pause_us) {
  long long last = -1;
  uint32_t index = 0;
  for (int seen = 0; seen < reports && read(report, &index, sizeof index) == sizeof index; ++seen) {
    last = index;
  }
  usleep(pause_us);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(report, &index, sizeof index) == sizeof index) last = index;
  return last;
}

// A kill -9 can cut only the record being written: every PUT that had
// returned is in the file whole, the records before it unmoved. Records
// that cross page boundaries included.
TEST(Records, EveryReturnedPutSurvivesAKillAtAnyMoment) {
  std::mt19937 random(23);
  for (int32_t length : {5, 512, 4096, 6000, 70000}) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("record length " + std::to_string(length) + ", round " + std::to_string(round));
      hvxtest::TempFolder temp;
      const std::string path = temp.file("records.bin");
      int pipe_ends[2];
      ASSERT_EQ(pipe(pipe_ends), 0);
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(pipe_ends[0]);
        write_records_until_killed(path, length, pipe_ends[1]);
      }
      close(pipe_ends[1]);
      const int reports = std::uniform_int_distribution<int>(1, 400)(random);
      const unsigned pause_us = std::uniform_int_distribution<unsigned>(0, 3000)(random);
      const long long last = kill_after_reports(child, pipe_ends[0], reports, pause_us);
      close(pipe_ends[0]);
      ASSERT_GE(last, 0);
      const std::string bytes = hvxtest::read_bytes(path);
      ASSERT_GE(bytes.size(), static_cast<std::size_t>(last + 1) * length);
      for (long long i = 0; i <= last; ++i) {
        ASSERT_EQ(bytes.compare(static_cast<std::size_t>(i) * length, length,
                                crash_record(static_cast<uint32_t>(i), length)),
                  0)
            << "record " << i + 1 << " of " << last + 1;
      }
    }
  }
}
#endif

TEST(RawWrite, AfterPutOnAReadWriteStreamLandsAfterTheRecord) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("mixed.bin");
  void* file = hvxtest::open_with(path, std::string(12, '.'), "r+");
  ASSERT_NE(file, nullptr);
  PUT(file, 2, "RRR", 3);
  // Record 2 of 3 bytes covers bytes 3 to 5, so the raw write continues at byte 6.
  __write(file, "ww", 2);
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), "...RRRww....");
}

TEST(RawWrite, AfterALineReadLandsAfterTheLine) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("mixed.txt");
  void* file = hvxtest::open_with(path, "line1\nline2\nline3\n", "r+");
  ASSERT_NE(file, nullptr);
  EXPECT_STREQ(hvx_read_line_str(file), "line1");
  // The write has to land at byte 6, right behind "line1\n", even if the line read fetched more
  // into a buffer. It replaces "li", and the next line read goes on at byte 8.
  __write(file, "XY", 2);
  EXPECT_STREQ(hvx_read_line_str(file), "ne2");
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), "line1\nXYne2\nline3\n");
}

TEST(RawWrite, OverLongIsClampedTo64000WithTheWarning) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("clamped.bin");
  void* file = hvxtest::open_with(path, "", "w");
  ASSERT_NE(file, nullptr);
  const std::string data(100000, 'z');
  hvxtest::StderrCapture capture;
  EXPECT_EQ(__write(file, data.data(), 100000), data.data());
  char pointer[32];
  // The warning prints the length as a pointer, and the form of %p differs between C libraries, so
  // the expected text is built with the same conversion.
  std::snprintf(pointer, sizeof pointer, "%p", reinterpret_cast<void*>(100000));
  EXPECT_EQ(capture.text(), std::string("WARNING: __write: clamping suspicious len=100000 (raw ptr=") +
                                pointer + ")\n");
  // A length of 0 also returns the data pointer but adds nothing, so the file stays at 64000
  // bytes.
  EXPECT_EQ(__write(file, data.data(), 0), data.data());
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), std::string(64000, 'z'));
}

TEST(BlockRead, TenBytesIntoTenKeepNineAndTheNextReadGoesOn) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("twenty.txt"), "abcdefghijklmnopqrst", "r");
  ASSERT_NE(file, nullptr);
  char buffer[10];
  // One of the ten bytes is kept for the terminator, so 20 bytes arrive as 9, 9 and 2. The short
  // last block still returns 0; 1 comes from the read that finds nothing left.
  EXPECT_EQ(hvx_read(file, buffer, 10), 0);
  EXPECT_STREQ(buffer, "abcdefghi");
  EXPECT_EQ(hvx_read(file, buffer, 10), 0);
  EXPECT_STREQ(buffer, "jklmnopqr");
  EXPECT_EQ(hvx_read(file, buffer, 10), 0);
  EXPECT_STREQ(buffer, "st");
  EXPECT_EQ(hvx_read(file, buffer, 10), 1);
  hvx_closefile(file);
}

TEST(BlockRead, BlocksReassembleTheFileByteForByte) {
  hvxtest::TempFolder temp;
  std::string bytes;
  // The values run through 1 to 255 and leave out 0, since appending a block as a C string would
  // stop at a zero byte.
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(1 + i * 7 % 255);
  void* file = hvxtest::open_with(temp.file("blocks.bin"), bytes, "r");
  ASSERT_NE(file, nullptr);
  std::string joined;
  // Each full block carries 63 bytes: 79 of them give 4977, and a last one brings the remaining
  // 23.
  char block[64];
  while (hvx_read(file, block, sizeof block) == 0) joined += block;
  EXPECT_EQ(joined, bytes);
  EXPECT_EQ(hvx_eof(file), 1);
  hvx_closefile(file);
}

TEST(WholeFileRead, StopsAt63999AndTheNextReadStartsWithTheByteAfter) {
  hvxtest::TempFolder temp;
  std::string bytes(64005, 'x');
  // Index 63999 is the first byte that no longer fits beside the terminator. It and the five after
  // it make up the second read.
  bytes[63999] = 'A';
  void* file = hvxtest::open_with(temp.file("whole.txt"), bytes, "r");
  ASSERT_NE(file, nullptr);
  // The call takes no size, so the buffer must have room for the full 63999 bytes and the
  // terminator.
  static char buffer[64000];
  EXPECT_EQ(hvx_file_read(file, buffer), buffer);
  EXPECT_EQ(std::string(buffer), bytes.substr(0, 63999));
  EXPECT_EQ(hvx_eof(file), 0);
  EXPECT_EQ(std::string(hvx_file_read(file, buffer)), "Axxxxx");
  EXPECT_EQ(hvx_eof(file), 1);
  hvx_closefile(file);
}

TEST(WholeFileRead, AFileThatFitsExactlyReachesItsEnd) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("exact.txt"), std::string(63999, 'e'), "r");
  ASSERT_NE(file, nullptr);
  static char buffer[64000];
  EXPECT_EQ(std::string(hvx_file_read(file, buffer)).size(), 63999u);
  // A C stream sets its end flag when a read tries to pass the last byte. Here the text fills the
  // buffer exactly, and the end must be reported all the same.
  EXPECT_EQ(hvx_eof(file), 1);
  hvx_closefile(file);
}

}  // namespace
