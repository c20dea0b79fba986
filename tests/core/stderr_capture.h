// Collects what the code under test writes to standard error.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace hvxtest {

// Points the descriptor of standard error at a temporary file until text() is first called or the
// object is destroyed. That first call restores the descriptor and loads the file; later calls
// return the stored text.
class StderrCapture {
 public:
  StderrCapture() {
    // Pushes out earlier output, which would otherwise end up in the capture.
    std::fflush(stderr);
    sink_ = std::tmpfile();
    saved_ = dup(fileno(stderr));
    if (sink_) dup2(fileno(sink_), fileno(stderr));
  }
  ~StderrCapture() { text(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture; everything written meanwhile.
  const std::string& text() {
    if (!sink_) return text_;
    // Must come before the descriptor is restored, or buffered output would miss the file.
    std::fflush(stderr);
    dup2(saved_, fileno(stderr));
    close(saved_);
    std::rewind(sink_);
    char block[1024];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, sink_)) > 0;) text_.append(block, n);
    std::fclose(sink_);
    sink_ = nullptr;
    return text_;
  }

 private:
  std::FILE* sink_ = nullptr;
  int saved_ = -1;
  std::string text_;
};

// Fails the test when anything reached standard error while it lived: for
// cases whose neutral answer includes silence.
class QuietStderr {
 public:
  ~QuietStderr() { EXPECT_EQ(capture_.text(), "") << "written to standard error"; }

 private:
  StderrCapture capture_;
};

}  // namespace hvxtest
