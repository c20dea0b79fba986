// Sprites as a program meets them on either back end: the values a sprite
// stores, box collision, and the neutral answers for null sprites.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <halvex/screen2d.h>

#include "contract/screen2d/differences.h"

namespace {

using hvxtest::contract::screen2d::kCollisionBoxesShrink;
using hvxtest::contract::screen2d::kSpriteVelocityKept;

TEST(Sprites, StoreWhatTheProgramGives) {
  hvx_sprite* sprite = CreateSprite(10, 12, 1);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(GetSpriteWidth(sprite), 10);
  EXPECT_EQ(GetSpriteHeight(sprite), 12);
  EXPECT_FLOAT_EQ(SpriteAngle(sprite, 1.25f), 1.25f);
  EXPECT_EQ(SpriteMaskColor(sprite, 0xFF00FF), sprite);
  SetSpriteVelX(sprite, 2.5);
  SetSpriteVelY(sprite, -1.5);
  EXPECT_EQ(GetSpriteVelX(sprite), kSpriteVelocityKept.mine() ? 2.5 : 0.0);
  EXPECT_EQ(GetSpriteVelY(sprite), kSpriteVelocityKept.mine() ? -1.5 : 0.0);
  FreeSprite(sprite);
}

// Two 10 x 10 sprites, a at (ax, ay) and b at (bx, by): whether their whole
// boxes overlap, and whether the boxes shrunk by 2 on every side do.
struct CollisionCase {
  const char* name;
  float ax, ay, bx, by;
  int32_t whole, shrunk;
};

class SpriteCollision : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(SpriteCollision, BoxesOverlapStrictly) {
  const CollisionCase& c = GetParam();
  int32_t expected = kCollisionBoxesShrink.mine() ? c.shrunk : c.whole;
  hvx_sprite* a = CreateSprite(10, 10, 1);
  hvx_sprite* b = CreateSprite(10, 10, 1);
  EXPECT_EQ(SpriteCollidedEx(a, c.ax, c.ay, 0, b, c.bx, c.by), expected);
  MoveSprite(a, static_cast<int>(c.ax), static_cast<int>(c.ay));
  MoveSprite(b, static_cast<int>(c.bx), static_cast<int>(c.by));
  EXPECT_EQ(SpriteCollided(a, b), expected);
  EXPECT_EQ(SpriteCollided(b, a), expected);
  EXPECT_EQ(SpriteCollidedEx(a, 500, 500, 0, b, c.bx, c.by), 0);  // stored positions ignored
  EXPECT_EQ(SpriteCollided(a, nullptr), 0);
  FreeSprite(a);
  FreeSprite(b);
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteCollision,
                         ::testing::Values(CollisionCase{"touching_sides", 0, 0, 10, 0, 0, 0},
                                           CollisionCase{"touching_corners", 0, 0, 10, 10, 0, 0},
                                           CollisionCase{"corner_overlap", 0, 0, 9, 9, 1, 0},
                                           CollisionCase{"three_over", 0, 0, 7, 0, 1, 0},
                                           CollisionCase{"half_over", 0, 0, 5, 0, 1, 1},
                                           CollisionCase{"same_place", 3, 3, 3, 3, 1, 1},
                                           CollisionCase{"b_left_above", 0, 0, -9, -9, 1, 0},
                                           CollisionCase{"b_left_above_half", 0, 0, -5, -5, 1, 1},
                                           CollisionCase{"apart_vertically", 0, 0, 0, 11, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sprites, NullSpritesAnswerNeutrally) {
  EXPECT_EQ(GetSpriteWidth(nullptr), 0);
  EXPECT_EQ(GetSpriteHeight(nullptr), 0);
  EXPECT_EQ(GetSpriteVelX(nullptr), 0.0);
  EXPECT_EQ(SpriteAngle(nullptr, 1.0f), 0.0f);
  EXPECT_EQ(SpriteMaskColor(nullptr, 0), nullptr);
  EXPECT_EQ(SpriteCollided(nullptr, nullptr), 0);
  EXPECT_EQ(SpriteCollidedEx(nullptr, 0, 0, 0, nullptr, 0, 0), 0);
  MoveSprite(nullptr, 1, 1);
  DrawSprite(nullptr);
  DrawSpriteXY(nullptr, 1, 1);
  FreeSprite(nullptr);
}

}  // namespace
