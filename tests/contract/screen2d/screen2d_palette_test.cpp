// The 2D screen as a program meets it on either back end: attached to a
// program window (and the answers for unknown windows), palette colours and
// fades as they show on screen.
#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/screen2d.h>

#include "contract/screen2d/screens.h"
#include "contract/screen2d/differences.h"
#include "screen2d/palette.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::contract::screen2d::AttachedScreen;
using hvxtest::contract::screen2d::kAttachFailed;
using hvxtest::contract::screen2d::kAttachSucceeded;

TEST(AttachScreen, AnswersForAWindowAndForUnknownHandles) {
  AttachedScreen screen;
  EXPECT_EQ(screen.answer, kAttachSucceeded.mine());
  for (int32_t handle : {0, -1, 9999})
    EXPECT_EQ(ATTACHSCREEN(handle, 0, 0), kAttachFailed.mine()) << handle;
}

TEST(Palette, TheColourAProgramSetsIsTheColourShown) {
  AttachedScreen screen;
  ASSERT_EQ(screen.answer, kAttachSucceeded.mine());
  SETPALETTECOLOR(7, 0x4682C8);
  SETPALETTECOLOR(8, 0xC86420);
  SETPALETTECOLOR(256, 0xFFFFFF);  // ignored
  FILLSCREEN(PALETTEINDEX(7));
  DrawRect(20, 20, 30, 30, PALETTEINDEX(8 + 256));  // the index is taken modulo 256
  FLIP(0);
  EXPECT_TRUE(desktop::shows(screen.window, 150, 90, 0x4682C8));
  EXPECT_TRUE(desktop::shows(screen.window, 30, 30, 0xC86420));
  EXPECT_EQ(PALETTEINDEX(300), 0x100002Cu);
}

TEST(Palette, AFadeShowsEachStepAndEndsOnTheTarget) {
  AttachedScreen screen;
  ASSERT_EQ(screen.answer, kAttachSucceeded.mine());
  SETPALETTECOLOR(9, 0x000000);
  FILLSCREEN(PALETTEINDEX(9));
  FLIP(0);
  ASSERT_TRUE(desktop::shows(screen.window, 100, 60, 0x000000));
  FADEPALETTE(0xC86420, 2);
  EXPECT_EQ(hvx_2d_palette[9], 0xC86420u);
  EXPECT_TRUE(desktop::shows(screen.window, 100, 60, 0xC86420));
  // A single step lands on the target at once.
  SETPALETTECOLOR(9, 0x000000);
  FADEPALETTE(0x204060, 1);
  EXPECT_EQ(hvx_2d_palette[9], 0x204060u);
}

}  // namespace
