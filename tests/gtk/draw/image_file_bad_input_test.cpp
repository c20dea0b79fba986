// Texts that name a FIFO or a device as an image file: every call that
// loads images returns at once and treats the file as one it cannot load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <halvex.h>

#include "gtk/window/gtk_window.h"
#include "support/child_process.h"

namespace {

constexpr unsigned kDeadlineSeconds = 20;  // a hang is stopped here

struct Special {
  const char* name;
  std::string (*make)();
};

// Opening a FIFO for reading blocks until a writer comes; none ever does.
std::string make_fifo() {
  std::string path = testing::TempDir() + "hvx_fifo_" + std::to_string(getpid()) + ".bmp";
  unlink(path.c_str());
  return mkfifo(path.c_str(), 0600) == 0 ? path : "";
}

// Reading /dev/zero never ends.
std::string make_zero_link() {
  std::string path = testing::TempDir() + "hvx_zero_" + std::to_string(getpid()) + ".png";
  unlink(path.c_str());
  return symlink("/dev/zero", path.c_str()) == 0 ? path : "";
}

const Special kSpecials[] = {{"fifo", make_fifo}, {"dev_zero", make_zero_link}};

struct Loader {
  const char* name;
  bool (*neutral)(int32_t window, const char* path);  // true: answered as for no image
};

bool image_empty(void* widget) {
  return GTK_IS_IMAGE(widget) &&
         gtk_image_get_storage_type(GTK_IMAGE(widget)) == GTK_IMAGE_EMPTY;
}

const Loader kLoaders[] = {
    {"window_icon",
     [](int32_t w, const char* path) {
       std::free(SETICON(w, path));
       return gtk_window_get_icon(GTK_WINDOW(hvx_gtk_toplevel(w))) == nullptr;
     }},
    {"image_static",
     [](int32_t w, const char* path) {
       hvx_control(w, 130, path, 10, 10, 40, 40, HVX_SS_BITMAP, 1);
       return image_empty(hvx_lookup_control_widget(w, 1));
     }},
    {"label_text",
     [](int32_t w, const char* path) {
       hvx_control(w, 130, "before", 10, 10, 200, 20, 0, 1);
       hvx_setcontroltext(w, 1, path);
       char* text = GetControlText(w, 1);
       bool kept = GTK_IS_LABEL(hvx_lookup_control_widget(w, 1)) && std::string(text) == path;
       std::free(text);
       return kept;
     }},
    {"detached_image_static",
     [](int32_t, const char* path) {
       return image_empty(CreateControl(82, path, 0, 0, 40, 40, HVX_SS_BITMAP, 7));
     }},
};

struct Case {
  Loader loader;
  Special special;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.loader.name << " " << c.special.name; }

std::string case_name(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.loader.name) + "_" + info.param.special.name;
}

class SpecialFile : public testing::TestWithParam<Case> {};

TEST_P(SpecialFile, AnswersAtOnceAsForAnImageItCannotLoad) {
  const Case& c = GetParam();
  std::string path = c.special.make();
  ASSERT_FALSE(path.empty());
  hvxtest::ChildResult child = hvxtest::run_in_child([&] {
    alarm(kDeadlineSeconds);
    int32_t w = hvx_openwindow(10, 10, 300, 200, 0, 0, "special", nullptr);
    if (!w) return 2;
    return c.loader.neutral(w, path.c_str()) ? 0 : 1;
  });
  unlink(path.c_str());
  EXPECT_NE(child.exit_status, -1) << "hung (stopped after " << kDeadlineSeconds << " s)";
  EXPECT_EQ(child.exit_status, 0) << child.err;
  EXPECT_EQ(child.err, "");
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Loader& loader : kLoaders)
    for (const Special& special : kSpecials) cases.push_back({loader, special});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Loaders, SpecialFile, testing::ValuesIn(all_cases()), case_name);

}  // namespace
