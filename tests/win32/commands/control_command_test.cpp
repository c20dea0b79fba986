// CONTROLCMD on this back end: status-bar parts and texts, the edit length
// limit, and the id operand given by value or by reference.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

#include <halvex/controls.h>
#include <halvex/window.h>

#include <halvex/dialogs.h>

#include "support/win32_control_fixture.h"

namespace {

constexpr int32_t kBar = 20;
constexpr int32_t kEdit = 21;

class ControlCommand : public hvxtest::win32::ControlFixture {
 protected:
  ControlCommand() : ControlFixture(600, 300) {}
  void SetUp() override {
    ControlFixture::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(hvx_control(window_, 12, "", 0, 0, 0, 0, 0, kBar), kBar);
    ASSERT_EQ(hvx_control(window_, 129, "", 10, 10, 200, 24, 0, kEdit), kEdit);
  }
  int parts(int* edges = nullptr, int room = 0) const {
    return static_cast<int>(SendMessageA(control(kBar), SB_GETPARTS, room, reinterpret_cast<LPARAM>(edges)));
  }
  std::string part_text(int part) const {
    char text[256] = "";
    SendMessageA(control(kBar), SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
    return text;
  }
};

TEST_F(ControlCommand, PartsAreCappedAt32AndExtendToTheEndWithoutEdges) {
  EXPECT_EQ(CONTROLCMD(window_, kBar, 0, 40, 0, nullptr), 0);
  int edges[64];
  ASSERT_EQ(parts(edges, 64), 32);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(edges[i], -1) << i;
}

TEST_F(ControlCommand, NonPositiveCountGivesOnePart) {
  CONTROLCMD(window_, kBar, 0, 3, 0, nullptr);
  CONTROLCMD(window_, kBar, 0, -4, 0, nullptr);
  EXPECT_EQ(parts(), 1);
}

TEST_F(ControlCommand, PartEdgesComeFromAnArray) {
  int32_t right_edges[] = {100, 250, -1};
  CONTROLCMD(window_, kBar, 0, 3, reinterpret_cast<intptr_t>(right_edges), nullptr);
  int edges[3];
  ASSERT_EQ(parts(edges, 3), 3);
  EXPECT_EQ(edges[0], 100);
  EXPECT_EQ(edges[1], 250);
}

TEST_F(ControlCommand, PartTextPrefersDataThenValue) {
  CONTROLCMD(window_, kBar, 0, 2, 0, nullptr);
  char data[] = "from data";
  const char* value_text = "from value";
  CONTROLCMD(window_, kBar, 1, 0, reinterpret_cast<intptr_t>(value_text), data);
  CONTROLCMD(window_, kBar, 1, 1, reinterpret_cast<intptr_t>(value_text), nullptr);
  EXPECT_EQ(part_text(0), "from data");
  EXPECT_EQ(part_text(1), "from value");
  char empty[] = "";
  CONTROLCMD(window_, kBar, 1, 1, 77, empty);  // a small value is no text
  EXPECT_EQ(part_text(1), "");
}

TEST_F(ControlCommand, RedockKeepsTheBarAtTheBottom) {
  HWND native = static_cast<HWND>(hvx_lookup_window_platform(window_));
  SetWindowPos(native, nullptr, 0, 0, 700, 400, SWP_NOMOVE | SWP_NOZORDER);
  CONTROLCMD(window_, kBar, 2, 0, 0, nullptr);
  RECT client, bar;
  GetClientRect(native, &client);
  GetWindowRect(control(kBar), &bar);
  MapWindowPoints(nullptr, native, reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(bar.bottom, client.bottom);
  EXPECT_EQ(bar.right, client.right);
}

// The line copy is not a command of this back end: whatever the size
// operand, the receiving buffer keeps every byte.
TEST_F(ControlCommand, LineCopyWritesNothingIntoTheBuffer) {
  hvx_setcontroltext(window_, kEdit, "a line of text");
  for (intptr_t size : {intptr_t{-1}, intptr_t{INT32_MIN}, intptr_t{0}, intptr_t{10}}) {
    char buffer[300];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(CONTROLCMD(window_, kEdit, 11, 0, size, buffer), 0);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#')) << size;
  }
}

TEST_F(ControlCommand, LimitTextOnAnEdit) {
  CONTROLCMD(window_, kEdit, 9, 5, 0, nullptr);
  EXPECT_EQ(SendMessageA(control(kEdit), EM_GETLIMITTEXT, 0, 0), 5);
  CONTROLCMD(window_, kEdit, 7, 2, 0, nullptr);  // not an edit command here
  EXPECT_EQ(SendMessageA(control(kEdit), EM_GETLIMITTEXT, 0, 0), 5);
}

TEST_F(ControlCommand, IdByReference) {
  int32_t id = kEdit;
  CONTROLCMD(window_, reinterpret_cast<intptr_t>(&id), 9, 3, 0, nullptr);
  EXPECT_EQ(SendMessageA(control(kEdit), EM_GETLIMITTEXT, 0, 0), 3);
}

TEST_F(ControlCommand, IdZeroReachesNothing) {
  ASSERT_EQ(hvx_control(window_, 129, "", 10, 40, 200, 24, 0, -1), -1);
  CONTROLCMD(window_, 0, 9, 4, 0, nullptr);
  EXPECT_EQ(SendMessageA(static_cast<HWND>(GetControlWidget(window_, -1)), EM_GETLIMITTEXT, 0, 0), 4);
}

// Memory that must not be read: a large id pointing there is the id itself.
struct UnreadableCase {
  const char* name;
  DWORD allocation;
  DWORD protection;
};

class UnreadableId : public ControlCommand, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableId, IsUsedAsTheIdWithoutReadingIt) {
  const UnreadableCase& c = GetParam();
  void* block = VirtualAlloc(nullptr, 4096, c.allocation, c.protection);
  ASSERT_NE(block, nullptr);
  auto address = reinterpret_cast<intptr_t>(block);
  ASSERT_GT(address, 65535);
  ASSERT_LT(address, INT32_MAX);  // so that a control can carry it as its id
  auto id = static_cast<int32_t>(address);
  ASSERT_EQ(hvx_control(window_, 129, "", 10, 80, 200, 24, 0, id), id);
  EXPECT_EQ(CONTROLCMD(window_, address, 9, 6, 0, nullptr), 0);
  EXPECT_EQ(SendMessageA(static_cast<HWND>(GetControlWidget(window_, id)), EM_GETLIMITTEXT, 0, 0), 6);
  VirtualFree(block, 0, MEM_RELEASE);
}

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Memory, UnreadableId,
    ::testing::Values(UnreadableCase{"Reserved", MEM_RESERVE, PAGE_NOACCESS},
                      UnreadableCase{"NoAccess", MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS},
                      UnreadableCase{"GuardPage", MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE | PAGE_GUARD}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

TEST_F(ControlCommand, IdStraddlingTheEndOfReadableMemoryIsNotRead) {
  auto* pages = static_cast<char*>(VirtualAlloc(nullptr, 8192, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  ASSERT_NE(pages, nullptr);
  DWORD old;
  VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &old);
  intptr_t address = reinterpret_cast<intptr_t>(pages + 4094);  // two bytes short
  EXPECT_EQ(CONTROLCMD(window_, address, 9, 6, 0, nullptr), 0);  // no crash, no control
  VirtualFree(pages, 0, MEM_RELEASE);
}

TEST_F(ControlCommand, UnreadableEdgesAndTextsAreIgnored) {
  void* block = VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_NOACCESS);
  auto address = reinterpret_cast<intptr_t>(block);
  CONTROLCMD(window_, kBar, 0, 4, address, nullptr);
  int edges[4];
  ASSERT_EQ(parts(edges, 4), 4);
  EXPECT_EQ(edges[0], -1);
  CONTROLCMD(window_, kBar, 1, 0, address, nullptr);
  EXPECT_EQ(part_text(0), "");
  VirtualFree(block, 0, MEM_RELEASE);
}

TEST_F(ControlCommand, UnknownWindowsAndControlsDoNothing) {
  EXPECT_EQ(CONTROLCMD(window_ + 9, kBar, 0, 5, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window_, 555, 9, 5, 0, nullptr), 0);
  EXPECT_EQ(parts(), 1);
  hvx_closewindow(window_);
  EXPECT_EQ(CONTROLCMD(window_, kBar, 0, 5, 0, nullptr), 0);
}

}  // namespace
