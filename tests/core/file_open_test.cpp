// Opening files: slashes, modes, unbuffered writing and the refusals with
// their message.
#include <gtest/gtest.h>
#include <halvex/files.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "file_helpers.h"
#include "stderr_capture.h"

namespace {

std::string open_message(const std::string& path, int error) {
  return "hvx_openfile: cannot open '" + path + "' (" + std::strerror(error) + ")\n";
}

TEST(OpenFile, BackslashesBetweenPartsOpenTheSlashedPath) {
  hvxtest::TempFolder temp;
  std::filesystem::create_directory(temp.path() / "sub");
  const std::string slashed = temp.path().generic_string() + "/sub/a.txt";
  hvxtest::write_bytes(slashed, "inside");
  std::string backslashed = slashed;
  for (char& c : backslashed) {
    if (c == '/') c = '\\';
  }
  void* file = nullptr;
  ASSERT_EQ(hvx_openfile(&file, backslashed.c_str(), "r"), 0);
  char buffer[16];
  EXPECT_EQ(hvx_read(file, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "inside");
  hvx_closefile(file);
}

struct ModeCase {
  const char* name;
  const char* mode;
  std::string before;
  std::string after;  // the file while still open after writing "new"
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class WriteModes : public ::testing::TestWithParam<ModeCase> {};

// Another reader sees every write at once: the stream keeps no buffer.
TEST_P(WriteModes, AreUnbufferedAndKeepOrEmptyTheFile) {
  const ModeCase& c = GetParam();
  hvxtest::TempFolder temp;
  const std::string path = temp.file("out.txt");
  void* file = hvxtest::open_with(path, c.before, c.mode);
  ASSERT_NE(file, nullptr);
  PUT(file, 1, "new", 3);
  EXPECT_EQ(hvxtest::read_bytes(path), c.after);
  hvx_closefile(file);
}

INSTANTIATE_TEST_SUITE_P(Modes, WriteModes,
                         ::testing::Values(ModeCase{"LowerW", "w", "old text", "new"},
                                           ModeCase{"UpperW", "W", "old text", "new"},
                                           ModeCase{"WritePlus", "W+", "old text", "new"},
                                           ModeCase{"Append", "a", "old", "oldnew"},
                                           ModeCase{"UpperAppend", "A", "old", "oldnew"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenFile, UpperRReadsAndANullModeReads) {
  hvxtest::TempFolder temp;
  for (const char* mode : {"R", static_cast<const char*>(nullptr)}) {
    void* file = hvxtest::open_with(temp.file("in.txt"), "data", mode);
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(hvx_read_line_str(file), "data");
    hvx_closefile(file);
  }
}

// Bytes 10, 13 and 26 pass unchanged, and LF is not written as CR LF.
TEST(OpenFile, StreamsReadAndWriteTheSameBytesOnBothBuilds) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("bytes.bin");
  const std::string bytes("a\nb\r\nc\x1a" "d", 8);
  void* file = hvxtest::open_with(path, "", "w");
  ASSERT_NE(file, nullptr);
  __write(file, bytes.data(), bytes.size());
  hvx_closefile(file);
  EXPECT_EQ(hvxtest::read_bytes(path), bytes);

  ASSERT_EQ(hvx_openfile(&file, path.c_str(), "r"), 0);
  char buffer[64000];
  EXPECT_EQ(std::string(hvx_file_read(file, buffer)), bytes);
  hvx_closefile(file);
}

TEST(OpenFile, EofIsSetOnlyAfterAReadHitsTheEnd) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("empty.txt"), "", "r");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(hvx_eof(file), 0);
  char buffer[8];
  EXPECT_EQ(hvx_read(file, buffer, sizeof buffer), 1);
  EXPECT_EQ(hvx_eof(file), 1);
  hvx_closefile(file);
}

struct RefusalCase {
  const char* name;
  const char* mode;
  std::string (*path)(const hvxtest::TempFolder& temp);
  int error;  // 0: the C library's own reason
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, PrintTheMessageAndLeaveTheVariable) {
  const RefusalCase& c = GetParam();
  hvxtest::TempFolder temp;
  const std::string path = c.path(temp);
  void* file = reinterpret_cast<void*>(7);
  hvxtest::StderrCapture capture;
  errno = 0;
  EXPECT_EQ(hvx_openfile(&file, path.c_str(), c.mode), -1);
  const std::string err = capture.text();
  EXPECT_EQ(file, reinterpret_cast<void*>(7));
  std::string normal = path;
  for (char& ch : normal) {
    if (ch == '\\') ch = '/';
  }
  if (c.error) {
    EXPECT_EQ(err, open_message(normal, c.error));
  } else {
    EXPECT_EQ(err.rfind("hvx_openfile: cannot open '" + normal + "' (", 0), 0u) << err;
  }
}

std::string missing_path(const hvxtest::TempFolder& temp) { return temp.file("missing.txt"); }
std::string folder_path(const hvxtest::TempFolder& temp) { return temp.path().string(); }
std::string any_path(const hvxtest::TempFolder& temp) { return temp.file("any.txt"); }

INSTANTIATE_TEST_SUITE_P(
    Failures, Refusals,
    ::testing::Values(RefusalCase{"MissingFile", "r", missing_path, ENOENT},
                      // Refused on both builds, so a loop until the end cannot spin.
                      RefusalCase{"FolderForReading", "r", folder_path, 0},
                      RefusalCase{"ModeTheLibraryRefuses", "q", any_path, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first 4095 bytes of the long path name another file, which a cut
// path would have emptied.
TEST(OpenFile, OverLongPathIsRefusedAndTheCutPathIsLeftAlone) {
  hvxtest::TempFolder temp;
  const std::string victim = temp.file("victim.txt");
  hvxtest::write_bytes(victim, "keep me");
  const std::string folder = temp.path().string();
  std::string padded = folder;
  const std::string name = "/victim.txt";
  while (padded.size() + name.size() + 2 <= 4095) padded += "/.";
  if (padded.size() + name.size() < 4095) padded += "/";
  std::string cut = padded + name;
  ASSERT_EQ(cut.size(), 4095u);
  const std::string path = cut + "-longer";
  void* file = nullptr;
  hvxtest::StderrCapture capture;
  EXPECT_EQ(hvx_openfile(&file, path.c_str(), "w"), -1);
  std::string normal = path;
  for (char& ch : normal) {
    if (ch == '\\') ch = '/';
  }
  EXPECT_EQ(capture.text(), open_message(normal, ENAMETOOLONG));
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(hvxtest::read_bytes(victim), "keep me");
}

TEST(OpenFile, NullPathOrVariableFailsWithoutAMessage) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("never.txt");
  void* file = nullptr;
  hvxtest::StderrCapture capture;
  EXPECT_EQ(hvx_openfile(&file, nullptr, "w"), -1);
  EXPECT_EQ(hvx_openfile(nullptr, path.c_str(), "w"), -1);
  EXPECT_EQ(capture.text(), "");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
