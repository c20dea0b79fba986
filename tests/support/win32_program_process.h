// A shipped program started as its own process under Windows.
#pragma once

#include <windows.h>

#include <string>

namespace hvxtest::win32 {

// The Windows form of a path the build gave in Unix form.
inline std::string windows_path(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Starts the program at `unix_path`, in `folder` when one is given; false
// when it cannot be started.
inline bool start_program(const char* unix_path, PROCESS_INFORMATION* process,
                          const char* folder = nullptr) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  std::string command = "\"" + windows_path(unix_path) + "\"";
  return CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder,
                        &startup, process) != 0;
}

// Ends a started program that is still running and lets go of its handles.
inline void end_program(PROCESS_INFORMATION* process) {
  if (!process->hProcess) return;
  if (WaitForSingleObject(process->hProcess, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process->hProcess, 1);
  }
  CloseHandle(process->hThread);
  CloseHandle(process->hProcess);
}

}  // namespace hvxtest::win32
