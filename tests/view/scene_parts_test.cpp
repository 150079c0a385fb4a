// The parts of the view that the window draws multisampled: nothing of the scene
// lands outside them, whatever the zoom, the layer turning, the arrow, the outlines
// or the letters, and they leave most of the view alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "model/move.h"
#include "offscreen_pictures.h"
#include "view/scene.h"
#include "view/turn_arrow.h"

namespace {

using namespace offscreen_pictures;

bool Inside(const view::PixelRect& r, int x, int y) {
  return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

struct Case {
  int width, height;
  float distance;
  view::Quat orientation;
  view::LayerTurn turn;  // face 0: none
  view::TurnArrow arrow;  // face 0: none
  view::DrawOptions options;
};

// Every piece outlined as the step's and as a home: the broadest marks there are.
view::DrawOptions Marked(bool hiddenFaces) {
  view::DrawOptions options;
  options.letters = true;
  options.hiddenFaces = hiddenFaces;
  options.mask.stage = 2;
  options.mask.focus = (std::uint32_t{1} << 27) - 1;
  options.mask.homes = options.mask.focus;
  return options;
}

std::vector<Case> Cases() {
  std::mt19937 random(20261218);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> face(1, 6);
  const int sizes[][2] = {{480, 360}, {480, 200}, {200, 360}};
  const float distances[] = {view::kMinDistance, view::kStartDistance, view::kMaxDistance, 6.5f};
  std::vector<Case> cases;
  const auto add = [&](int i, view::LayerTurn turn, view::TurnArrow arrow) {
    Case c{};
    c.width = sizes[i % 3][0];
    c.height = sizes[i % 3][1];
    c.distance = distances[(i / 3) % 4];
    c.orientation = view::Quat{unit(random), unit(random), unit(random), unit(random)}.Normalised();
    c.turn = turn;
    c.arrow = arrow;
    c.options = i % 2 == 0 ? Marked(i % 4 == 0) : view::DrawOptions{};
    cases.push_back(c);
  };
  // Layers on their way (the arrow is left out while one turns).
  for (int i = 0; i < 18; ++i) add(i, {face(random), 89.0f * unit(random)}, {});
  // The arrow of every turn, each from a few sides: over its face where that is
  // seen, beside the layer where it is not.
  for (int i = 0; i < 12; ++i) add(i, {}, {1 + i % 6, i < 6});
  // Each side of the cube head-on, a little askew, with the arrow of every face: the
  // arrow of the face opposite runs beside its layer, the farthest out of all.
  const view::Vec3 towards[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 36; ++i) {
    const view::Vec3 a = towards[i / 6];
    // The turn that brings a to the eye (+z), about a x z.
    const float degrees = std::acos(std::clamp(a.z, -1.0f, 1.0f)) * 180.0f / view::kPi;
    const view::Quat headOn = a.z < -0.5f ? view::Quat::AboutAxis(180.0f, 0, 1, 0)
                                          : view::Quat::AboutAxis(degrees, a.y, -a.x, 0.0001f);
    add(i, {}, {1 + i % 6, i % 2 == 0});
    cases.back().orientation = view::Quat::AboutAxis(4.0f * unit(random), 1, 1, 0) * headOn;
  }
  return cases;
}

TEST(SceneParts, NothingIsDrawnOutsideThem) {
  CCube cube;
  PlayMoves(cube, ParseMoves("R U R' U' F2 L D'").moves);
  for (const Case& c : Cases()) {
    cli::SceneExtras extras;
    extras.orientation = &c.orientation;
    extras.distance = c.distance;
    extras.turn = c.turn.face != 0 ? &c.turn : nullptr;
    extras.arrow = c.arrow.face != 0 ? &c.arrow : nullptr;
    extras.options = &c.options;
    // As the window draws: the samples' partly covered pixels must be inside too.
    extras.samples = 4;
    cli::Picture picture;
    std::string why;
    ASSERT_TRUE(cli::RenderCube(cube, c.width, c.height, 0.0f, 0.0f, picture, why, extras)) << why;

    view::CCamera camera;
    camera.SetOrientation(c.orientation);
    camera.SetDistance(c.distance);
    const view::SceneParts parts =
        view::ScenePartsOf(camera, c.width, c.height, extras.arrow != nullptr, c.options.hiddenFaces);
    int drawn = 0;
    int outside = 0;
    for (int row = 0; row < c.height; ++row)
      for (int x = 0; x < c.width; ++x) {
        if (At(picture, x, row) == Px{0, 0, 0}) continue;
        ++drawn;
        const int y = c.height - 1 - row;  // the parts count from the bottom
        if (!Inside(parts.cube, x, y) && !Inside(parts.inset, x, y)) ++outside;
      }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(outside, 0) << c.width << "x" << c.height << " at " << c.distance << ", turn " << c.turn.face
                          << ", arrow " << c.arrow.face << ", inset " << c.options.hiddenFaces;
  }
}

TEST(SceneParts, LeaveMostOfTheViewAlone) {
  view::CCamera camera;
  camera.Reset();
  for (const bool arrow : {false, true}) {
    const view::SceneParts parts = view::ScenePartsOf(camera, 960, 540, arrow, false);
    const double share = static_cast<double>(parts.cube.width) * parts.cube.height / (960.0 * 540.0);
    EXPECT_LT(share, arrow ? 0.45 : 0.33) << "arrow " << arrow;
    EXPECT_EQ(parts.inset, view::PixelRect{});
  }
  // The hidden faces' square with its frame, where the scene puts it.
  const view::Inset inset = view::HiddenFacesInset(960, 540);
  EXPECT_EQ(view::ScenePartsOf(camera, 960, 540, false, true).inset,
            (view::PixelRect{inset.x - 1, inset.y - 1, inset.side + 2, inset.side + 2}));
  // As near as the zoom goes the square is still smaller than the view.
  camera.SetDistance(view::kMinDistance);
  EXPECT_LT(view::ScenePartsOf(camera, 960, 540, true, false).cube.width, 960);
}

}  // namespace
