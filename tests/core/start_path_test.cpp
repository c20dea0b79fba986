// The start directory of a program copied into another folder, whose name
// holds a byte above 127.
#include <gtest/gtest.h>
#include <halvex/system.h>

#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#endif

namespace {

#ifdef _WIN32
// Copies a probe program into a folder with an unusual name, runs it there and checks the start
// directory it reports. The probe writes the path on the first line of the report and the
// character codes of its wide copy on the second. Each platform branch supplies the same separator
// and the same three helpers, so the tests below are written once.
constexpr char separator = '\\';
bool make_folder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr); }
bool copy_program(const std::string& from, const std::string& to) {
  // TRUE makes the copy fail if the target already exists.
  return CopyFileA(from.c_str(), to.c_str(), TRUE);
}
int run_program(const std::string& program, const std::string& argument) {
  std::string command = "\"" + program + "\" \"" + argument + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
#else
constexpr char separator = '/';
bool make_folder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0; }
bool copy_program(const std::string& from, const std::string& to) {
  hvxtest::write_bytes(to, hvxtest::read_bytes(from));
  // Writing the bytes does not carry over the execute permission, and without it the program could
  // not be started.
  return chmod(to.c_str(), 0700) == 0;
}
int run_program(const std::string& program, const std::string& argument) {
  const pid_t child = fork();
  if (child == 0) {
    execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
    // Reached when execl fails. _exit skips the exit handlers and stream buffers inherited from
    // the test process, and 127 differs from the probe's own codes 0, 2 and 3.
    _exit(127);
  }
  int status = 0;
  // The failed fork is tested first, since waitpid with -1 would wait for any child.
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST(StartPath, IsTheFolderOfTheCopiedProgramWithItsBytesWidened) {
  hvxtest::TempFolder temp;
  // A lone byte 0xe9 before a space is not valid UTF-8, so a path decoded as UTF-8 would not come
  // through unchanged.
  const std::string folder = temp.path().string() + separator + "copied \xe9 here";
  ASSERT_TRUE(make_folder(folder));
  const std::string program = folder + separator + "probe.exe";
  ASSERT_TRUE(copy_program(std::string(hvx_getstartpath()) + HVX_START_PATH_PROBE, program));
  const std::string report = temp.file("report.txt");
  ASSERT_EQ(run_program(program, report), 0);

  std::istringstream lines(hvxtest::read_bytes(report));
  std::string start_path;
  std::getline(lines, start_path);
  EXPECT_EQ(start_path, folder + separator);
  std::vector<unsigned> expected;
  // Read as unsigned char, 0xe9 gives 233. A signed char would be negative and turn into a huge
  // unsigned number.
  for (unsigned char byte : start_path) expected.push_back(byte);
  std::vector<unsigned> wide;
  for (unsigned code; lines >> code;) wide.push_back(code);
  EXPECT_EQ(wide, expected);
}

TEST(StartPath, IsCachedAndEndsWithTheSeparator) {
  const char* first = hvx_getstartpath();
  ASSERT_NE(first[0], '\0');
  EXPECT_EQ(first[std::char_traits<char>::length(first) - 1], separator);
  // Compares addresses, not text: the second call must return the same buffer.
  EXPECT_EQ(hvx_getstartpath(), first);
}

}  // namespace
