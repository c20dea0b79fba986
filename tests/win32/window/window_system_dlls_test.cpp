// What the Windows build relies on at link and load time: executables that
// import only system DLLs, and run-time DLLs taken from the system
// directory only.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "win32/window/w32_system_dlls.h"

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string system_directory() {
  char path[MAX_PATH];
  UINT length = GetSystemDirectoryA(path, MAX_PATH);
  return lower(std::string(path, length)) + "\\";
}

std::string module_path(HMODULE module) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
  return lower(std::string(path, length));
}

bool in_system_directory(const std::string& path) {
  std::string directory = system_directory();
  return path.compare(0, directory.size(), directory) == 0 &&
         path.find('\\', directory.size()) == std::string::npos;
}

// The names in this executable's import directory, read from its own image.
std::vector<std::string> imported_dlls() {
  auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  std::vector<std::string> names;
  auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + entry.VirtualAddress);
  for (; entry.VirtualAddress && import->Name; ++import)
    names.push_back(lower(reinterpret_cast<const char*>(base + import->Name)));
  return names;
}

TEST(SystemDlls, ExecutableImportsOnlySystemDlls) {
  std::vector<std::string> names = imported_dlls();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    HMODULE module = GetModuleHandleA(name.c_str());
    ASSERT_NE(module, nullptr) << name;
    EXPECT_TRUE(in_system_directory(module_path(module))) << name << " from " << module_path(module);
  }
}

TEST(SystemDlls, RunTimeDllsAreNotLinked) {
  for (const std::string& name : imported_dlls())
    for (const char* late : {"comctl32.dll", "winmm.dll", "dwmapi.dll"}) EXPECT_NE(name, late);
}

class RunTimeDll : public ::testing::TestWithParam<const char*> {};

TEST_P(RunTimeDll, LoadsFromTheSystemDirectory) {
  HMODULE module = hvx_w32_load_system_dll(GetParam());
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(in_system_directory(module_path(module))) << module_path(module);
}

INSTANTIATE_TEST_SUITE_P(SystemDlls, RunTimeDll,
                         ::testing::Values("comctl32.dll", "winmm.dll", "dwmapi.dll"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(SystemDlls, ExportsAreFoundByName) {
  EXPECT_NE(hvx_w32_system_proc("comctl32.dll", "InitCommonControlsEx"), nullptr);
  EXPECT_NE(hvx_w32_system_proc("winmm.dll", "timeBeginPeriod"), nullptr);
  EXPECT_EQ(hvx_w32_system_proc("winmm.dll", "NoSuchExport"), nullptr);
  EXPECT_EQ(hvx_w32_system_proc("winmm.dll", nullptr), nullptr);
}

// Only a bare file name is taken; anything that could point elsewhere is
// refused rather than searched for.
TEST(SystemDlls, NamesThatLeaveTheSystemDirectoryAreRefused) {
  for (const char* name : {"..\\winmm.dll", "C:\\windows\\system32\\winmm.dll", "./winmm.dll",
                           "sub/winmm.dll", "", "no-such-library.dll"})
    EXPECT_EQ(hvx_w32_load_system_dll(name), nullptr) << name;
  EXPECT_EQ(hvx_w32_load_system_dll(nullptr), nullptr);
}

}  // namespace
