// Operands that may be numbers or addresses, on a status bar shown on the X
// server: ids by value and by address, texts in every form, memory that
// must not be read.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::gtk::loop_until;

// Two pages: the first readable, the second PROT_NONE.
class PageEdge {
 public:
  PageEdge() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* block = mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = static_cast<char*>(block);
    mprotect(base_ + size_, size_, PROT_NONE);
  }
  ~PageEdge() { munmap(base_, 2 * size_); }
  // Address `back` bytes before the unreadable page.
  char* before_end(std::size_t back) const { return base_ + size_ - back; }
  char* unreadable() const { return base_ + size_; }

 private:
  std::size_t size_;
  char* base_;
};

// An address that nothing is mapped at.
intptr_t unmapped_address() {
  void* block = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  munmap(block, 4096);
  return reinterpret_cast<intptr_t>(block);
}

std::string pane_text(GtkWidget* bar, int pane) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  gpointer label = g_list_nth_data(children, static_cast<guint>(pane));
  g_list_free(children);
  return GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "<none>";
}

struct IdCase {
  const char* name;
  int32_t control;                 // the bar's id
  intptr_t (*operand)(const PageEdge&);
  bool reached;
};

class IdOperand : public ::testing::TestWithParam<IdCase> {};

int32_t g_held_id = 17;

const IdCase kIdCases[] = {
    {"ByValue", 17, [](const PageEdge&) -> intptr_t { return 17; }, true},
    {"ByAddress", 17, [](const PageEdge&) { return reinterpret_cast<intptr_t>(&g_held_id); }, true},
    {"ZeroIsMinusOne", -1, [](const PageEdge&) -> intptr_t { return 0; }, true},
    {"LargeNumber", 70000, [](const PageEdge&) -> intptr_t { return 70000; }, true},
    {"Negative", -5, [](const PageEdge&) -> intptr_t { return -5; }, true},
    {"LastFourBytesBeforeUnreadablePage", 17,
     [](const PageEdge& edge) {
       int32_t id = 17;
       std::memcpy(edge.before_end(4), &id, sizeof id);
       return reinterpret_cast<intptr_t>(edge.before_end(4));
     },
     true},
    {"TwoBytesBeforeUnreadablePage", 17,
     [](const PageEdge& edge) { return reinterpret_cast<intptr_t>(edge.before_end(2)); }, false},
    {"Unmapped", 17, [](const PageEdge&) { return unmapped_address(); }, false},
};

TEST_P(IdOperand, ReachesTheBarOnlyWhenItNamesIt) {
  const IdCase& c = GetParam();
  ControlWindow window;
  hvx_control(window.handle, 12, "start", 0, 0, 0, 0, 0, c.control);
  ASSERT_TRUE(window.show());
  PageEdge edge;
  EXPECT_EQ(CONTROLCMD(window.handle, c.operand(edge), 1, 0, 0, const_cast<char*>("hit")), 0);
  EXPECT_EQ(pane_text(window.widget(c.control), 0), c.reached ? "hit" : "start");
}

INSTANTIATE_TEST_SUITE_P(Ids, IdOperand, ::testing::ValuesIn(kIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  void (*operands)(const PageEdge&, intptr_t* value, char** data);
  const char* shown;
};

const char* g_variable = "by variable";

const TextCase kTextCases[] = {
    {"ByValue",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>("by value");
       *data = const_cast<char*>("ignored");
     },
     "by value"},
    {"ByData",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = 0;
       *data = const_cast<char*>("by data");
     },
     "by data"},
    {"AddressOfAStringVariable",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>(&g_variable);
       *data = nullptr;
     },
     "by variable"},
    {"ThreeBytesBeforeUnreadablePage",
     [](const PageEdge& edge, intptr_t* value, char** data) {
       std::memcpy(edge.before_end(3), "ab", 3);
       *value = reinterpret_cast<intptr_t>(edge.before_end(3));
       *data = nullptr;
     },
     "ab"},
    {"UnreadableValueFallsBackToData",
     [](const PageEdge& edge, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>(edge.unreadable());
       *data = const_cast<char*>("fallback");
     },
     "fallback"},
    {"Windows1252",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>("caf\xe9 \x80");
       *data = nullptr;
     },
     "caf\xc3\xa9 \xe2\x82\xac"},
    {"NothingReadableIsEmpty",
     [](const PageEdge& edge, intptr_t* value, char** data) {
       *value = 77;
       *data = edge.unreadable();
     },
     ""},
};

class TextOperand : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextOperand, SetsThePaneText) {
  const TextCase& c = GetParam();
  ControlWindow window;
  hvx_control(window.handle, 12, "start", 0, 0, 0, 0, 0, 17);
  ASSERT_TRUE(window.show());
  PageEdge edge;
  intptr_t value = 0;
  char* data = nullptr;
  c.operands(edge, &value, &data);
  CONTROLCMD(window.handle, 17, 1, 0, value, data);
  EXPECT_EQ(pane_text(window.widget(17), 0), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextOperand, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
