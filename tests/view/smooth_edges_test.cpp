// Multisampled drawing: a sticker's slanted edge drawn with four samples a pixel
// steps through colours between the sticker's and the black body's, and drawn with
// one it jumps straight from one to the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "offscreen_pictures.h"

namespace {

using namespace offscreen_pictures;

constexpr float kAngleX = 30.0f;
constexpr float kAngleY = -40.0f;
// Twice the other pictures' size: an edge long enough to count along.
constexpr int kSmoothWidth = 2 * kWidth;
constexpr int kSmoothHeight = 2 * kHeight;

cli::Picture RenderSolved(int samples) {
  const CCube cube;
  const view::DrawOptions options;
  cli::Picture picture;
  std::string why;
  cli::SceneExtras extras;
  extras.options = &options;
  extras.samples = samples;
  EXPECT_TRUE(cli::RenderCube(cube, kSmoothWidth, kSmoothHeight, kAngleX, kAngleY, picture, why, extras)) << why;
  return picture;
}

bool Near(const Px& a, const Px& b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > 3) return false;
  return true;
}

// One slanted edge of the middle sticker of the face turned most towards the eye:
// its end points on the picture, and the unit step across it, away from the sticker.
struct Edge {
  view::Vec3 from, to;
  float nx, ny;
  view::Vec3 centre;
};

Edge StickerEdge() {
  const view::CCamera camera = Camera(kAngleX, kAngleY);
  int best = 1;
  float most = -2.0f;
  for (int face = 1; face <= 6; ++face) {
    const float towards = camera.Orientation().Rotate(view::FaceGeometry(face).normal).z;
    if (towards > most) most = towards, best = face;
  }
  const view::FaceFrame frame = view::FaceGeometry(best);
  const view::Vec3 c = view::StickerCentre(best, 5);
  const float e = view::kCubieSize / 2 - view::kStickerInset;
  const view::Vec3 from = view::Project(camera, c + frame.u * -e + frame.v * e, kSmoothWidth, kSmoothHeight);
  const view::Vec3 to = view::Project(camera, c + frame.u * e + frame.v * e, kSmoothWidth, kSmoothHeight);
  const view::Vec3 mid = view::Project(camera, c, kSmoothWidth, kSmoothHeight);
  float nx = -(to.y - from.y);
  float ny = to.x - from.x;
  const float length = std::hypot(nx, ny);
  nx /= length;
  ny /= length;
  // Away from the sticker's middle.
  if (nx * (from.x - mid.x) + ny * (from.y - mid.y) < 0) nx = -nx, ny = -ny;
  return {from, to, nx, ny, mid};
}

// The pixels within 1.5 pixels of the edge's middle part whose colour is neither
// the sticker's nor the body's.
int BetweenColours(const cli::Picture& picture, const Edge& edge, const Px& sticker, const Px& body) {
  std::set<std::pair<int, int>> strip;
  for (float t = 0.2f; t <= 0.8f; t += 0.01f)
    for (float across = -1.5f; across <= 1.5f; across += 0.25f) {
      const float x = edge.from.x + (edge.to.x - edge.from.x) * t + edge.nx * across;
      const float y = edge.from.y + (edge.to.y - edge.from.y) * t + edge.ny * across;
      strip.insert({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
    }
  int between = 0;
  for (const auto& [x, y] : strip) {
    const Px p = At(picture, x, y);
    if (!Near(p, sticker) && !Near(p, body)) ++between;
  }
  return between;
}

TEST(SmoothEdges, FourSamplesBlendAStickersEdgeOneDoesNot) {
  const cli::Picture plain = RenderSolved(1);
  const cli::Picture smooth = RenderSolved(4);
  ASSERT_EQ(plain.rgba.size(), static_cast<std::size_t>(kSmoothWidth * kSmoothHeight * 4));
  ASSERT_EQ(smooth.rgba.size(), plain.rgba.size());
  const Edge edge = StickerEdge();
  // Slanted enough to step across rows and columns both, long enough to count.
  const float dx = std::abs(edge.to.x - edge.from.x);
  const float dy = std::abs(edge.to.y - edge.from.y);
  ASSERT_GT(std::min(dx, dy), 8.0f);
  ASSERT_GT(std::hypot(dx, dy), 40.0f);

  // The colours on either side, from the single-sampled picture: the sticker's in
  // its middle, the body's in the gap between the sticker and the cubie's edge.
  const Px sticker = At(plain, static_cast<int>(edge.centre.x), static_cast<int>(edge.centre.y));
  const float midX = (edge.from.x + edge.to.x) / 2 + edge.nx * 2.5f;
  const float midY = (edge.from.y + edge.to.y) / 2 + edge.ny * 2.5f;
  const Px body = At(plain, static_cast<int>(midX), static_cast<int>(midY));
  ASSERT_FALSE(Near(sticker, body));
  EXPECT_TRUE(Near(At(smooth, static_cast<int>(edge.centre.x), static_cast<int>(edge.centre.y)), sticker));

  const int jagged = BetweenColours(plain, edge, sticker, body);
  const int blended = BetweenColours(smooth, edge, sticker, body);
  const int length = static_cast<int>(0.6f * std::hypot(dx, dy));
  EXPECT_LE(jagged, 1) << "blended " << blended;
  // About one blended pixel for each pixel of the edge's length.
  EXPECT_GE(blended, length / 2) << "jagged " << jagged << ", length " << length;
}

}  // namespace
