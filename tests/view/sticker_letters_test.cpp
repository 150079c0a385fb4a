// The stickers' letters and the orange sixth colour, drawn offscreen and read back
// from the pixels. Which sticker a pixel belongs to is asked of PickSticker, never
// of the letters' own geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/offscreen_gl.h"
#include "model/cube.h"
#include "model/facelets.h"
#include "tests/view/offscreen_pictures.h"
#include "view/camera.h"
#include "view/cube_draw.h"

namespace {

using namespace offscreen_pictures;

cli::Picture Render(float angleX, float angleY, const view::DrawOptions& options,
                    const CCube& cube = CCube()) {
  return offscreen_pictures::Render(cube, angleX, angleY, options);
}

view::DrawOptions With(bool letters, bool orange) {
  view::DrawOptions options;
  options.letters = letters;
  options.orange = orange;
  return options;
}

bool IsMark(const std::array<int, 3>& p) {
  return p == Bytes(view::kLetterDark) || p == Bytes(view::kLetterLight);
}

// Shaded magenta or orange: the colour times a brightness of 0.5 to 1, give or take
// the rounding.
bool IsShaded(const std::array<int, 3>& p, const view::Rgb& c) {
  if (p[0] < 60) return false;
  const double s = p[0] / (c.r * 255.0);
  return s >= 0.49 && s <= 1.01 && std::abs(p[1] - c.g * 255.0 * s) <= 2.0 &&
         std::abs(p[2] - c.b * 255.0 * s) <= 2.0;
}

TEST(ColourLetters, EachColourHasItsFacesLetter) {
  // Solved, face f carries code f - 1: its letter is the face's own.
  const char faces[] = "?DFRBLU";
  for (int code = 0; code < 6; ++code) EXPECT_EQ(view::ColourLetter(code), faces[code + 1]) << code;
  EXPECT_EQ(view::ColourLetter(6), '?');
  EXPECT_EQ(view::ColourLetter(-1), '?');
}

// Dark on white, yellow, green and orange; light on blue, red and magenta.
TEST(ColourLetters, MarkContrastsWithTheSticker) {
  const view::DrawOptions orange = With(false, true);
  const struct {
    view::Rgb sticker;
    bool dark;
  } cases[] = {
      {view::StickerColour(0), true},  {view::StickerColour(5), true},
      {view::StickerColour(3), true},  {view::StickerColour(2, orange), true},
      {view::StickerColour(1), false}, {view::StickerColour(4), false},
      {view::StickerColour(2), false},
  };
  for (const auto& c : cases) {
    const view::Rgb mark = view::LetterColour(c.sticker);
    EXPECT_EQ(Bytes(mark), Bytes(c.dark ? view::kLetterDark : view::kLetterLight))
        << c.sticker.r << ' ' << c.sticker.g << ' ' << c.sticker.b;
  }
}

class Letters : public ::testing::TestWithParam<std::pair<float, float>> {};

// Every sticker seen well enough carries marks of the one colour that contrasts with
// it, and the picture without the option has no mark pixel at all; outside the
// stickers the two pictures are the same.
TEST_P(Letters, OnEveryVisibleStickerAndNowhereWithout) {
  const auto [ax, ay] = GetParam();
  // Every colour on every face: the shuffled cube of R U F' L2 D B'.
  CCube cube;
  for (const auto& [face, dir] :
       {std::pair{3, true}, {6, true}, {2, false}, {5, true}, {5, true}, {1, true}, {4, false}})
    cube.TurnFace(face, dir);
  const cli::Picture plain = Render(ax, ay, {}, cube);
  const cli::Picture lettered = Render(ax, ay, With(true, false), cube);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_FALSE(IsMark(At(plain, x, y))) << x << ',' << y;

  const auto stickers = StickerPixels(ax, ay);
  int seen = 0;
  for (const auto& [key, pixels] : stickers) {
    // A sticker seen nearly edge-on is a sliver with no room for a letter.
    if (pixels.size() < 250) continue;
    ++seen;
    const int face = key / 10;
    const int n = key % 10;
    const auto want = Bytes(view::LetterColour(view::StickerColour(cube.GetSticker(face, n) - 1)));
    int marks = 0, wrong = 0;
    for (const auto& [x, y] : pixels) {
      const auto p = At(lettered, x, y);
      if (p == want)
        ++marks;
      else if (IsMark(p))
        ++wrong;
    }
    EXPECT_GT(marks, static_cast<int>(pixels.size()) / 20) << "face " << face << " sticker " << n;
    EXPECT_EQ(wrong, 0) << "face " << face << " sticker " << n;
  }
  EXPECT_GE(seen, 9);
  // Off the stickers, nothing changes.
  const view::CCamera camera = Camera(ax, ay);
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2) {
      if (view::PickSticker(camera, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, kWidth,
                            kHeight))
        continue;
      ASSERT_EQ(At(plain, x, y), At(lettered, x, y)) << x << ',' << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, Letters,
                         ::testing::Values(std::pair{0.0f, 0.0f}, std::pair{25.0f, -35.0f},
                                           std::pair{-30.0f, 140.0f}, std::pair{70.0f, 10.0f}));

// The marks on the front face seen head on, as a mask about each sticker's centre:
// the same letter gives the same mask on any sticker, two letters different ones.
TEST(LetterShapes, DifferFromLetterToLetter) {
  // The front face in a row of letters, the rest solved: U R F / D L B / U U R.
  const std::string front = "URFDLBUUR";
  std::string facelets;
  CCube solved;
  const std::string all = FormatFacelets(solved);
  facelets = all.substr(0, 18) + front + all.substr(27);
  CCube cube;
  ASSERT_EQ(ParseFacelets(facelets, cube).error, FaceletsParse::Error::kNone);
  const cli::Picture picture = Render(0.0f, 0.0f, With(true, false), cube);
  const view::CCamera camera = Camera(0.0f, 0.0f);

  // A sticker's marks as a set of offsets from the pixel its centre lands on.
  const auto mask = [&](int n) {
    const view::Vec3 c = view::Project(camera, view::StickerCentre(2, n), kWidth, kHeight);
    const int cx = static_cast<int>(std::lround(c.x));
    const int cy = static_cast<int>(std::lround(c.y));
    std::vector<bool> out;
    for (int dy = -18; dy <= 18; ++dy)
      for (int dx = -18; dx <= 18; ++dx) out.push_back(IsMark(At(picture, cx + dx, cy + dy)));
    return out;
  };
  const auto differ = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d += a[i] != b[i];
    return d;
  };
  std::map<char, std::vector<bool>> masks;
  for (int n = 1; n <= 9; ++n) {
    const std::vector<bool> m = mask(n);
    int count = 0;
    for (bool b : m) count += b;
    ASSERT_GT(count, 40) << "sticker " << n;
    const char letter = front[static_cast<std::size_t>(n - 1)];
    if (const auto known = masks.find(letter); known != masks.end()) {
      // Sticker centres fall between pixels differently: a pixel's slack at the edges.
      EXPECT_LT(differ(known->second, m), count / 3) << letter << " on sticker " << n;
    } else {
      masks[letter] = m;
    }
  }
  for (const auto& [a, ma] : masks)
    for (const auto& [b, mb] : masks) {
      if (a >= b) continue;
      int count = 0;
      for (bool x : ma) count += x;
      EXPECT_GT(differ(ma, mb), count / 4) << a << " against " << b;
    }
}

// With orange, code 2's stickers show orange and no magenta remains; every other
// pixel is as it was.
TEST(Orange, TakesMagentasPlaceOnly) {
  for (const auto& [ax, ay] : {std::pair{25.0f, -35.0f}, std::pair{-20.0f, -60.0f}}) {
    const cli::Picture plain = Render(ax, ay, {});
    const cli::Picture orange = Render(ax, ay, With(false, true));
    int was = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const auto before = At(plain, x, y);
        const auto after = At(orange, x, y);
        ASSERT_FALSE(IsShaded(after, view::kPalette[2])) << x << ',' << y;
        if (IsShaded(before, view::kPalette[2])) {
          ++was;
          EXPECT_TRUE(IsShaded(after, view::kOrange)) << x << ',' << y;
        } else {
          ASSERT_EQ(before, after) << x << ',' << y;
        }
      }
    EXPECT_GT(was, 2000) << ax << ',' << ay;
  }
}

}  // namespace
