#pragma once

// Pictures of the cube drawn offscreen with the view's own code, and where each
// sticker lands on them: the view's tests read colours, marks and roles back from
// the pixels.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/offscreen_gl.h"
#include "model/cube.h"
#include "view/camera.h"
#include "view/cube_draw.h"

namespace offscreen_pictures {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 360;

using Px = std::array<int, 3>;

inline cli::Picture Render(const CCube& cube, float angleX, float angleY, const view::DrawOptions& options) {
  cli::Picture picture;
  std::string why;
  cli::SceneExtras extras;
  extras.options = &options;
  // One sample a pixel: the tests tell things apart by their exact colours.
  extras.samples = 1;
  EXPECT_TRUE(cli::RenderCube(cube, kWidth, kHeight, angleX, angleY, picture, why, extras)) << why;
  return picture;
}

inline Px At(const cli::Picture& p, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
  return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
}

inline Px Bytes(const view::Rgb& c) {
  return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
          static_cast<int>(std::lround(c.b * 255.0f))};
}

inline view::CCamera Camera(float angleX, float angleY) {
  view::CCamera camera;
  camera.SetOrientation(view::Quat::AboutAxis(angleX, 1.0f, 0.0f, 0.0f) *
                        view::Quat::AboutAxis(angleY, 0.0f, 1.0f, 0.0f));
  return camera;
}

// Each sticker's pixels (face * 10 + sticker), as PickSticker finds them.
inline std::map<int, std::vector<std::pair<int, int>>> StickerPixels(float angleX, float angleY) {
  const view::CCamera camera = Camera(angleX, angleY);
  std::map<int, std::vector<std::pair<int, int>>> out;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (const auto hit = view::PickSticker(camera, static_cast<float>(x) + 0.5f,
                                             static_cast<float>(y) + 0.5f, kWidth, kHeight))
        out[hit->face * 10 + hit->sticker].push_back({x, y});
  return out;
}

}  // namespace offscreen_pictures
