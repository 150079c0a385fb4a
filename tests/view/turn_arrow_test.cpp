// The arrow of the next turn, drawn offscreen and read back from the pixels. Which
// way it should point is asked of the model (where the move carries a marked
// sticker), never of the arrow's own geometry.
#include "view/turn_arrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/offscreen_gl.h"
#include "model/cube.h"
#include "view/camera.h"
#include "view/cube_draw.h"

namespace {

using view::Vec3;

constexpr int kWidth = 480;
constexpr int kHeight = 360;

struct Shot {
  cli::Picture picture;
  view::CCamera camera;
};

// As mirvalda-cli render --view X,Y draws it.
Shot Render(float angleX, float angleY, const cli::SceneExtras& extras = {}, const CCube& cube = CCube()) {
  Shot shot;
  shot.camera.SetOrientation(view::Quat::AboutAxis(angleX, 1.0f, 0.0f, 0.0f) *
                             view::Quat::AboutAxis(angleY, 0.0f, 1.0f, 0.0f));
  std::string why;
  // One sample a pixel: the arrow is told apart by its exact colours.
  cli::SceneExtras plain = extras;
  plain.samples = 1;
  EXPECT_TRUE(cli::RenderCube(cube, kWidth, kHeight, angleX, angleY, shot.picture, why, plain)) << why;
  return shot;
}

bool IsColour(const cli::Picture& p, int x, int y, const view::Rgb& c) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
  return p.rgba[i] == std::lround(c.r * 255.0f) && p.rgba[i + 1] == std::lround(c.g * 255.0f) &&
         p.rgba[i + 2] == std::lround(c.b * 255.0f);
}

struct Pixel {
  int x, y;
};

std::vector<Pixel> ArrowPixels(const cli::Picture& p) {
  std::vector<Pixel> out;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (IsColour(p, x, y, view::kArrowColour)) out.push_back({x, y});
  return out;
}

// Where the pixel's ray meets the plane through `point` with normal n.
Vec3 OnPlane(const Shot& shot, Pixel px, const Vec3& point, const Vec3& n) {
  const view::Ray ray = view::PickRay(shot.camera, static_cast<float>(px.x) + 0.5f,
                                      static_cast<float>(px.y) + 0.5f, kWidth, kHeight);
  const float t = view::Dot(point - ray.origin, n) / view::Dot(ray.direction, n);
  return ray.origin + ray.direction * t;
}

std::optional<view::StickerHit> Pick(const Shot& shot, Pixel px) {
  return view::PickSticker(shot.camera, static_cast<float>(px.x) + 0.5f, static_cast<float>(px.y) + 0.5f,
                           kWidth, kHeight);
}

Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Normal(int face) {
  return view::FaceGeometry(face).normal;
}

Vec3 FaceCentre(int face) {
  return view::kLatticeCentre + Normal(face) * (1.5f * view::kCubieSize);
}

// Where the move carries sticker n of face `face`: the centre of the sticker it
// lands on, found by playing the move on a cube with that sticker marked.
Vec3 Carried(int face, int n, const view::TurnArrow& move) {
  const CCube::Slot slot = CCube::StickerSlot(face, n);
  CCube cube;
  cube.SetCubieColor(slot.x, slot.y, slot.z, face - 1, 9);
  cube.TurnFace(move.face, move.dir);
  for (int f = 1; f <= 6; ++f)
    for (int m = 1; m <= 9; ++m)
      if (cube.GetSticker(f, m) == 10) return view::StickerCentre(f, m);
  ADD_FAILURE() << "the marked sticker is lost";
  return {};
}

// +1 when the move turns its face counter-clockwise seen from outside, -1 clockwise:
// the turn that carries an edge sticker of the face to its next place.
float SenseFromOutside(const view::TurnArrow& move) {
  const Vec3 c = FaceCentre(move.face);
  const Vec3 from = view::StickerCentre(move.face, 2) - c;
  const Vec3 to = Carried(move.face, 2, move) - c;
  return view::Dot(Cross(from, to), Normal(move.face)) > 0.0f ? 1.0f : -1.0f;
}

// Which way, along axis, the move carries the stickers of its layer on side face
// `side`: +1 or -1. The middle sticker of that row is the one the layer carries.
float RowMotion(int side, const view::TurnArrow& move, const Vec3& axis) {
  const Vec3 rowMiddle = view::StickerCentre(side, 5) + Normal(move.face) * view::kCubieSize;
  int n = 1;
  for (int m = 1; m <= 9; ++m) {
    const Vec3 d = view::StickerCentre(side, m) - rowMiddle;
    if (view::Dot(d, d) < 1e-6f) n = m;
  }
  return view::Dot(Carried(side, n, move) - rowMiddle, axis) > 0.0f ? 1.0f : -1.0f;
}

float Median(std::vector<float> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The head of a straight arrow is its widest part: the pixels furthest across from
// the shaft's line. Their mean along the arrow less the mean of all its pixels
// tells which end the head is at.
float HeadEnd(const std::vector<float>& along, const std::vector<float>& across) {
  const float middle = Median(across);
  float widest = 0.0f;
  for (float c : across) widest = std::max(widest, std::fabs(c - middle));
  float head = 0.0f, all = 0.0f;
  int heads = 0;
  for (std::size_t i = 0; i < along.size(); ++i) {
    all += along[i];
    if (std::fabs(across[i] - middle) > 0.6f * widest) {
      head += along[i];
      ++heads;
    }
  }
  EXPECT_GT(heads, 3);
  return head / static_cast<float>(std::max(heads, 1)) - all / static_cast<float>(along.size());
}

const char* Letter(int face) {
  static const char* const letters[7] = {"", "D", "F", "R", "B", "L", "U"};
  return letters[face];
}

std::string Name(const view::TurnArrow& a, float angleX, float angleY) {
  return std::string(Letter(a.face)) + (a.dir ? "" : "'") + " seen from " +
         std::to_string(std::lround(angleX)) + "," + std::to_string(std::lround(angleY));
}

// Every pixel that the arrow changes takes the arrow's colour or its outline's.
void ExpectOnlyArrowChanged(const cli::Picture& with, const cli::Picture& without, const std::string& name) {
  int changed = 0, foreign = 0;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
      if (std::equal(&with.rgba[i], &with.rgba[i + 4], &without.rgba[i])) continue;
      ++changed;
      if (!IsColour(with, x, y, view::kArrowColour) && !IsColour(with, x, y, view::kArrowOutline)) ++foreign;
    }
  EXPECT_GT(changed, 0) << name;
  EXPECT_EQ(foreign, 0) << name;
}

struct View {
  int face;
  float angleX, angleY;
};

}  // namespace

// The colour stays apart from everything the cube shows, shaded or not.
TEST(TurnArrow, ColourIsNoneOfTheCubes) {
  const auto far = [](const view::Rgb& a, const view::Rgb& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.4f;
  };
  for (int code = -1; code < 6; ++code)
    for (float shade : {0.5f, 0.75f, 1.0f}) {
      const view::Rgb c = view::StickerColour(code);
      EXPECT_TRUE(far(view::kArrowColour, {c.r * shade, c.g * shade, c.b * shade})) << code << " " << shade;
    }
  EXPECT_TRUE(far(view::kArrowColour, {0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(far(view::kArrowColour, view::kArrowOutline));
}

// A face in view: a curved arrow over that face only, its head just before the gap
// it leaves, going the move's way round. Read in the face's plane, as seen from
// outside: a mirrored arrow has its head on the far side of the gap.
TEST(TurnArrow, OverASeenFaceItGoesTheMovesWayRound) {
  const View views[] = {{2, 25, -35}, {6, 50, 25}, {1, -45, -20}, {3, 20, -60}, {5, -20, 55}, {4, 25, 150}};
  for (const View& v : views) {
    const cli::Picture plain = Render(v.angleX, v.angleY).picture;
    for (bool dir : {true, false}) {
      const view::TurnArrow arrow{v.face, dir};
      const std::string name = Name(arrow, v.angleX, v.angleY);
      const Shot shot = Render(v.angleX, v.angleY, {nullptr, &arrow});
      const std::vector<Pixel> pixels = ArrowPixels(shot.picture);
      ASSERT_GT(pixels.size(), 300u) << name;
      ExpectOnlyArrowChanged(shot.picture, plain, name);

      // The face's frame seen from outside: angles grow counter-clockwise.
      const Vec3 n = Normal(v.face), c = FaceCentre(v.face);
      const Vec3 e1 = view::FaceGeometry(v.face).u, e2 = Cross(n, e1);
      constexpr int kBins = 36;
      int perBin[kBins] = {};
      std::vector<float> angle, radius;
      int offFace = 0;
      for (const Pixel px : pixels) {
        const std::optional<view::StickerHit> hit = Pick(shot, px);
        if (!hit || hit->face != v.face) ++offFace;
        const Vec3 r = OnPlane(shot, px, c, n) - c;
        const float a = std::atan2(view::Dot(r, e2), view::Dot(r, e1));
        angle.push_back(a);
        radius.push_back(std::sqrt(view::Dot(r, r)));
        ++perBin[static_cast<int>(std::floor((a + view::kPi) / (2.0f * view::kPi) * kBins)) % kBins];
      }
      EXPECT_EQ(offFace, 0) << name;

      // The gap: the longest run of empty bins, round the circle.
      int bestStart = 0, bestLength = 0;
      for (int start = 0; start < kBins; ++start) {
        int length = 0;
        while (length < kBins && perBin[(start + length) % kBins] == 0) ++length;
        if (length > bestLength) bestLength = length, bestStart = start;
      }
      ASSERT_GE(bestLength, 3) << name << ": no gap";
      ASSERT_LE(bestLength, 12) << name << ": not round the face";
      const float gap = (static_cast<float>(bestStart) + static_cast<float>(bestLength) / 2.0f) /
                            static_cast<float>(kBins) * 2.0f * view::kPi -
                        view::kPi;

      // The head: the pixels furthest from the shaft's circle.
      const float middle = Median(radius);
      float widest = 0.0f;
      for (float r : radius) widest = std::max(widest, std::fabs(r - middle));
      float sx = 0.0f, sy = 0.0f;
      for (std::size_t i = 0; i < angle.size(); ++i)
        if (std::fabs(radius[i] - middle) > 0.6f * widest) sx += std::cos(angle[i]), sy += std::sin(angle[i]);
      const float head = std::atan2(sy, sx);

      // Going the move's way from the head, the gap comes next.
      const float sense = SenseFromOutside(arrow);
      const float ahead = std::fmod(sense * (gap - head) + 4.0f * view::kPi, 2.0f * view::kPi);
      EXPECT_LT(ahead, view::kPi / 2.0f) << name << ": head " << head << ", gap " << gap;
    }
  }
}

// A face out of sight: the arrow lies on the stickers of its layer that can be seen,
// on each side face that shows them, and on nothing else; on each, its head is at
// the end the move carries those stickers towards.
TEST(TurnArrow, ForAHiddenFaceItRunsAlongTheLayersRows) {
  const struct {
    View view;
    std::vector<int> sides;  // the side faces whose rows show
  } cases[] = {
      {{4, 25, -35}, {6, 3}},
      {{5, 25, -35}, {6, 2}},
      {{1, 25, -35}, {2, 3}},
      {{6, 0, 0}, {2}},
  };
  for (const auto& c : cases) {
    const View& v = c.view;
    const cli::Picture plain = Render(v.angleX, v.angleY).picture;
    for (bool dir : {true, false}) {
      const view::TurnArrow arrow{v.face, dir};
      const std::string name = Name(arrow, v.angleX, v.angleY);
      const Shot shot = Render(v.angleX, v.angleY, {nullptr, &arrow});
      const std::vector<Pixel> pixels = ArrowPixels(shot.picture);
      ExpectOnlyArrowChanged(shot.picture, plain, name);

      const Vec3 n = Normal(v.face);
      std::map<int, std::vector<Pixel>> bySide;
      int elsewhere = 0;
      for (const Pixel px : pixels) {
        const std::optional<view::StickerHit> hit = Pick(shot, px);
        const CCube::Slot s = hit ? CCube::StickerSlot(hit->face, hit->sticker) : CCube::Slot{};
        if (!hit || hit->face == v.face || !view::InLayer(v.face, s.x, s.y, s.z))
          ++elsewhere;
        else
          bySide[hit->face].push_back(px);
      }
      EXPECT_EQ(elsewhere, 0) << name;
      std::vector<int> shown;
      for (const auto& [side, onIt] : bySide) shown.push_back(side);
      std::vector<int> want = c.sides;
      std::sort(want.begin(), want.end());
      EXPECT_EQ(shown, want) << name;

      for (const auto& [side, onIt] : bySide) {
        ASSERT_GT(onIt.size(), 40u) << name << " on " << Letter(side);
        const Vec3 axis = Cross(Normal(side), n);
        std::vector<float> along, across;
        for (const Pixel px : onIt) {
          const Vec3 p = OnPlane(shot, px, FaceCentre(side), Normal(side)) - FaceCentre(side);
          along.push_back(view::Dot(p, axis));
          across.push_back(view::Dot(p, n));
        }
        EXPECT_GT(HeadEnd(along, across) * RowMotion(side, arrow, axis), 0.0f)
            << name << " on " << Letter(side);
      }
    }
  }
}

// Looking at the opposite face almost head on, no sticker of the layer shows: the
// arrows go round the layer outside the cube, beside its side faces, on no sticker,
// each with its head where the move carries that side's row.
TEST(TurnArrow, WhenNoRowShowsItGoesRoundTheLayer) {
  const View views[] = {{4, 0, 0}, {2, 0, 180}, {3, 0, 90}, {4, 6, -7}};
  for (const View& v : views) {
    for (bool dir : {true, false}) {
      const view::TurnArrow arrow{v.face, dir};
      const std::string name = Name(arrow, v.angleX, v.angleY);
      const Shot shot = Render(v.angleX, v.angleY, {nullptr, &arrow});
      const Vec3 n = Normal(v.face);
      const Vec3 layer = view::kLatticeCentre + n * view::kCubieSize;
      std::map<int, std::vector<Vec3>> bySide;
      int onStickers = 0;
      for (const Pixel px : ArrowPixels(shot.picture)) {
        if (Pick(shot, px)) ++onStickers;
        const Vec3 r = OnPlane(shot, px, layer, n) - layer;
        int side = 0;
        for (int s = 1; s <= 6; ++s)
          if (side == 0 || view::Dot(r, Normal(s)) > view::Dot(r, Normal(side))) side = s;
        bySide[side].push_back(r);
      }
      EXPECT_EQ(onStickers, 0) << name;
      int sides = 0;
      for (const auto& [side, points] : bySide) {
        if (points.size() < 40u) continue;
        ++sides;
        const Vec3 axis = Cross(Normal(side), n);
        std::vector<float> along, across;
        for (const Vec3& r : points) {
          along.push_back(view::Dot(r, axis));
          across.push_back(view::Dot(r, Normal(side)));
        }
        EXPECT_GT(HeadEnd(along, across) * RowMotion(side, arrow, axis), 0.0f)
            << name << " beside " << Letter(side);
      }
      EXPECT_GE(sides, 3) << name;
    }
  }
}

// While a layer is drawn turning the arrow is left out, and the picture is the
// turning cube's own; once the layer has arrived the arrow is back.
TEST(TurnArrow, LeftOutWhileALayerTurns) {
  CCube cube;
  cube.TurnFace(3, true);
  const view::TurnArrow next{6, false};
  for (float fraction : {0.0f, 0.5f, 0.9f}) {
    const view::LayerTurn turn = view::TurnStill(3, true, fraction);
    const cli::Picture turning = Render(25, -35, {&turn, &next}, cube).picture;
    EXPECT_TRUE(ArrowPixels(turning).empty()) << fraction;
    EXPECT_EQ(turning.rgba, Render(25, -35, {&turn, nullptr}, cube).picture.rgba) << fraction;
  }
  const view::LayerTurn arrived = view::TurnStill(3, true, 1.0f);
  const cli::Picture after = Render(25, -35, {&arrived, &next}, cube).picture;
  EXPECT_GT(ArrowPixels(after).size(), 300u);
  EXPECT_EQ(after.rgba, Render(25, -35, {nullptr, &next}, cube).picture.rgba);
}

// A face that is no face draws nothing, and no picture without an arrow has its colour.
TEST(TurnArrow, NoArrowNoArrowColour) {
  for (const View& v : {View{0, 0, 0}, View{7, 25, -35}, View{-1, 50, 25}}) {
    const view::TurnArrow arrow{v.face, true};
    const cli::Picture with = Render(v.angleX, v.angleY, {nullptr, &arrow}).picture;
    const cli::Picture without = Render(v.angleX, v.angleY).picture;
    EXPECT_EQ(with.rgba, without.rgba) << v.face;
    EXPECT_TRUE(ArrowPixels(without).empty()) << v.angleX << "," << v.angleY;
  }
}
