// What the view makes of the model: the colour of each code and the box of each slot.
#include "view/cube_draw.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ColourCase {
  int code;
  float r, g, b;
};

}  // namespace

// Exact floats: the window tests read these colours back from the framebuffer.
TEST(StickerColour, EachCodeOfTheCube) {
  const ColourCase cases[] = {
      {0, 1.0f, 1.0f, 1.0f},                       // white
      {1, 0.0f, 0.0f, 1.0f},                       // blue
      {2, 0.78431374f, 0.078431375f, 0.5882353f},  // magenta: 200, 20, 150 of 255
      {3, 0.0f, 1.0f, 0.0f},                       // green
      {4, 1.0f, 0.0f, 0.0f},                       // red
      {5, 1.0f, 1.0f, 0.0f},                       // yellow
  };
  for (const ColourCase& c : cases) {
    const view::Rgb got = view::StickerColour(c.code);
    EXPECT_EQ(got.r, c.r) << c.code;
    EXPECT_EQ(got.g, c.g) << c.code;
    EXPECT_EQ(got.b, c.b) << c.code;
  }
}

// Whatever a damaged file put there, and whatever was drawn before, an unknown code
// is the same neutral grey, which no code of the cube gives.
TEST(StickerColour, UnknownCodesAreGrey) {
  for (int code : {6, 7, 9, 10, -1, INT_MIN, INT_MAX}) {
    const view::Rgb got = view::StickerColour(code);
    EXPECT_EQ(got.r, 0.5f) << code;
    EXPECT_EQ(got.g, 0.5f) << code;
    EXPECT_EQ(got.b, 0.5f) << code;
  }
  for (int code = 0; code < 6; ++code) {
    const view::Rgb c = view::StickerColour(code);
    EXPECT_FALSE(c.r == 0.5f && c.g == 0.5f && c.b == 0.5f) << code;
  }
}

// Slot 0 and slot 2 on each axis, and the middle: (index - 1.5) * 0.8, in floats.
TEST(CubieCorner, FollowsTheSlot) {
  const view::Vec3 low = view::CubieCorner(0, 0, 0);
  EXPECT_FLOAT_EQ(low.x, -1.2f);
  EXPECT_FLOAT_EQ(low.y, -1.2f);
  EXPECT_FLOAT_EQ(low.z, -1.2f);
  const view::Vec3 high = view::CubieCorner(2, 2, 2);
  EXPECT_FLOAT_EQ(high.x, 0.4f);
  EXPECT_FLOAT_EQ(high.y, 0.4f);
  EXPECT_FLOAT_EQ(high.z, 0.4f);
  const view::Vec3 mixed = view::CubieCorner(2, 0, 1);
  EXPECT_FLOAT_EQ(mixed.x, 0.4f);
  EXPECT_FLOAT_EQ(mixed.y, -1.2f);
  EXPECT_FLOAT_EQ(mixed.z, -0.4f);
  // The boxes of neighbours touch: one edge apart.
  EXPECT_FLOAT_EQ(view::CubieCorner(1, 0, 0).x - low.x, view::kCubieSize);
  EXPECT_FLOAT_EQ(view::kCubieSize, 0.8f);
}
