// Operands that may be numbers or addresses, on a status bar: ids by value
// and by address, texts in every form, memory that must not be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/commands/differences.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
using desktop::PageEdge;
using hvxtest::contract::commands::kPartTextTakesValueFirst;
using hvxtest::contract::commands::kWindows1252PartText;

constexpr int32_t kBar = 17;

int32_t open_window() { return desktop::open_shown_window("operands"); }

// A bar whose first part shows "start".
void add_bar(int32_t window, int32_t id) {
  ASSERT_EQ(hvx_control(window, 12, "", 0, 0, 0, 0, 0, id), id);
  CONTROLCMD(window, id, 1, 0, 0, const_cast<char*>("start"));
  ASSERT_EQ(desktop::status_text(window, id, 0), "start");
}

struct IdCase {
  const char* name;
  intptr_t (*operand)(const PageEdge&);
  int32_t control;  // 0: the operand's low 32 bits
  bool reached;
};

int32_t g_held_id = kBar;

const IdCase kIdCases[] = {
    {"ByValue", [](const PageEdge&) -> intptr_t { return kBar; }, kBar, true},
    {"ByAddress", [](const PageEdge&) { return reinterpret_cast<intptr_t>(&g_held_id); }, kBar,
     true},
    {"ZeroIsMinusOne", [](const PageEdge&) -> intptr_t { return 0; }, -1, true},
    {"Negative", [](const PageEdge&) -> intptr_t { return -5; }, -5, true},
    // A large number that is no readable address is the id itself.
    {"UnreadableLargeNumber",
     [](const PageEdge& edge) { return reinterpret_cast<intptr_t>(edge.unreadable()); }, 0, true},
    {"LastFourBytesBeforeUnreadablePage",
     [](const PageEdge& edge) {
       int32_t id = kBar;
       std::memcpy(edge.before_end(4), &id, sizeof id);
       return reinterpret_cast<intptr_t>(edge.before_end(4));
     },
     kBar, true},
    {"TwoBytesBeforeUnreadablePage",
     [](const PageEdge& edge) { return reinterpret_cast<intptr_t>(edge.before_end(2)); }, kBar,
     false},
    {"UnreadableAddressNamesNoOtherControl",
     [](const PageEdge& edge) { return reinterpret_cast<intptr_t>(edge.unreadable()); }, kBar,
     false},
};

class IdOperand : public ::testing::TestWithParam<IdCase> {};

TEST_P(IdOperand, ReachesTheBarOnlyWhenItNamesIt) {
  const IdCase& c = GetParam();
  int32_t window = open_window();
  PageEdge edge;
  intptr_t operand = c.operand(edge);
  int32_t id = c.control != 0 ? c.control : static_cast<int32_t>(operand);
  add_bar(window, id);
  EXPECT_EQ(CONTROLCMD(window, operand, 1, 0, 0, const_cast<char*>("hit")), 0);
  EXPECT_EQ(desktop::status_text(window, id, 0), c.reached ? "hit" : "start");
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
       *data = nullptr;
     },
     "by value"},
    {"ByData",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = 0;
       *data = const_cast<char*>("by data");
     },
     "by data"},
    {"BothGiven",
     [](const PageEdge&, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>("by value");
       *data = const_cast<char*>("by data");
     },
     kPartTextTakesValueFirst.mine() ? "by value" : "by data"},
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
     kWindows1252PartText.mine()},
    {"SmallValueAndUnreadableDataAreEmpty",
     [](const PageEdge& edge, intptr_t* value, char** data) {
       *value = 77;
       *data = edge.unreadable();
     },
     ""},
    {"NothingReadableIsEmpty",
     [](const PageEdge& edge, intptr_t* value, char** data) {
       *value = reinterpret_cast<intptr_t>(edge.unreadable());
       *data = edge.unreadable();
     },
     ""},
};

class TextOperand : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextOperand, SetsThePartText) {
  const TextCase& c = GetParam();
  int32_t window = open_window();
  add_bar(window, kBar);
  PageEdge edge;
  intptr_t value = 0;
  char* data = nullptr;
  c.operands(edge, &value, &data);
  CONTROLCMD(window, kBar, 1, 0, value, data);
  EXPECT_EQ(desktop::status_text(window, kBar, 0), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextOperand, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
