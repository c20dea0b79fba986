// Sprites as a program meets them on either back end: the values a sprite
// stores, box collision, and the neutral answers for null sprites.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <halvex/screen2d.h>

#include "contract/screen2d/differences.h"

namespace {

using hvxtest::contract::screen2d::kOnePixelOverlapCollides;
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

struct CollisionCase {
  const char* name;
  int bx, by;
  int32_t collides;
};

class SpriteCollision : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(SpriteCollision, BoxesAtTheStoredPositions) {
  const CollisionCase& c = GetParam();
  hvx_sprite* a = CreateSprite(10, 10, 1);
  hvx_sprite* b = CreateSprite(10, 10, 1);
  MoveSprite(a, 0, 0);
  MoveSprite(b, c.bx, c.by);
  EXPECT_EQ(SpriteCollided(a, b), c.collides);
  EXPECT_EQ(SpriteCollided(b, a), c.collides);
  // The stored positions do not count for the explicit form.
  EXPECT_EQ(SpriteCollidedEx(a, 500, 500, 0, b, 500.0f + c.bx, 500.0f + c.by), c.collides);
  FreeSprite(a);
  FreeSprite(b);
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteCollision,
                         ::testing::Values(CollisionCase{"same_place", 0, 0, 1},
                                           CollisionCase{"half_over", 5, 0, 1},
                                           CollisionCase{"one_pixel_over", 9, 9,
                                                         kOnePixelOverlapCollides.mine()},
                                           CollisionCase{"touching", 10, 0, 0},
                                           CollisionCase{"apart", 40, 40, 0}),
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
