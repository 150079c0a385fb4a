// A cube drawn masked for a stage, offscreen, and read back from the pixels: every
// sticker seen shows its piece's role (its colour lit as usual, a paler one of the same
// hue, or the one grey), the centres stay in colour, the focus pieces carry their broad
// outline and the home its thin one. Which sticker
// a pixel belongs to is asked of PickSticker; the expected roles come from the roles'
// own computation, checked against the stages' table on its own.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/offscreen_gl.h"
#include "learn/explain.h"
#include "learn/place.h"
#include "learn/roles.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"
#include "tests/view/offscreen_pictures.h"
#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/stage_mask.h"

namespace {

using namespace offscreen_pictures;

// p is c times a brightness s (the light gives 0.5 to 1), give or take the rounding;
// the brightness found is returned through s.
bool IsScaled(const Px& p, const view::Rgb& c, double& s) {
  const float top = std::max({c.r, c.g, c.b});
  const int channel = top == c.r ? 0 : top == c.g ? 1 : 2;
  s = p[static_cast<std::size_t>(channel)] / (top * 255.0);
  const float want[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[static_cast<std::size_t>(i)] - want[i] * 255.0 * s) > 2.0) return false;
  return true;
}

// The hue of a colour in degrees, -1 for a grey (white, black).
double Hue(double r, double g, double b) {
  const double top = std::max({r, g, b});
  const double low = std::min({r, g, b});
  if (top - low < 1e-6) return -1;
  double h = top == r ? (g - b) / (top - low) : top == g ? 2 + (b - r) / (top - low) : 4 + (r - g) / (top - low);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

// The sticker's own colour in its pixels: the most frequent one, the outline and the
// black body left out.
Px StickerColourIn(const cli::Picture& picture, const std::vector<std::pair<int, int>>& pixels) {
  std::map<Px, int> seen;
  for (const auto& [x, y] : pixels) {
    const Px p = At(picture, x, y);
    if (p == Bytes(view::kFocusOutline) || std::max({p[0], p[1], p[2]}) < 30) continue;
    ++seen[p];
  }
  Px best{-1, -1, -1};
  int most = 0;
  for (const auto& [p, n] : seen)
    if (n > most) most = n, best = p;
  return best;
}

// Two views that show all six faces between them.
constexpr std::pair<float, float> kViews[] = {{25.0f, -35.0f}, {-25.0f, 145.0f}};

struct Seen {
  int full = 0, pale = 0, grey = 0, focusOutlined = 0, homeOutlined = 0, centres = 0;
};

// Every sticker of the cube drawn under mask, both views: the look the roles give it.
Seen CheckPicture(const CCube& cube, const view::StageMask& mask, const std::string& what) {
  Seen seen;
  view::DrawOptions options;
  options.mask = mask;
  for (const auto& [ax, ay] : kViews) {
    const cli::Picture picture = Render(cube, ax, ay, options);
    for (const auto& [key, pixels] : StickerPixels(ax, ay)) {
      // A sliver seen edge-on has no room for a colour of its own.
      if (pixels.size() < 150) continue;
      const int face = key / 10;
      const int n = key % 10;
      const CCube::Slot s = CCube::StickerSlot(face, n);
      const view::StickerLook look = view::LookOf(cube, s.x, s.y, s.z, face - 1, mask);
      const view::Rgb full = view::StickerColour(cube.GetSticker(face, n) - 1);
      const Px p = StickerColourIn(picture, pixels);
      double brightness = 0;
      switch (look) {
        case view::StickerLook::kFull:
          EXPECT_TRUE(IsScaled(p, full, brightness) && brightness > 0.49 && brightness < 1.01)
              << what << ": face " << face << " sticker " << n << " in full colour";
          ++seen.full;
          break;
        case view::StickerLook::kPale: {
          EXPECT_TRUE(IsScaled(p, view::LookColour(look, full), brightness) && brightness > 0.49 &&
                      brightness < 1.01)
              << what << ": face " << face << " sticker " << n << " pale";
          // A colour keeps its hue and is no darker than in full in the same light: a
          // pale blue, not a navy that reads as another colour. (White, of no hue, turns
          // a light grey.)
          const double hue = Hue(full.r, full.g, full.b);
          if (hue >= 0) {
            const double seenHue = Hue(p[0], p[1], p[2]);
            EXPECT_LT(std::min(std::abs(seenHue - hue), 360 - std::abs(seenHue - hue)), 4.0)
                << what << ": face " << face << " sticker " << n << " hue " << seenHue << " for " << hue;
            EXPECT_GE(p[0] + p[1] + p[2], brightness * 255 * (full.r + full.g + full.b) - 3)
                << what << ": face " << face << " sticker " << n << " darker than its colour";
          }
          ++seen.pale;
          break;
        }
        case view::StickerLook::kGrey:
          EXPECT_EQ(p, Bytes(view::kNotYetGrey)) << what << ": face " << face << " sticker " << n << " grey";
          ++seen.grey;
          break;
      }
      if (n == 5) {
        // The centres name the faces' colours: never pale nor grey, whatever the stage.
        EXPECT_EQ(look, view::StickerLook::kFull) << what << ": centre of face " << face;
        ++seen.centres;
      }
      int outline = 0;
      for (const auto& [x, y] : pixels) outline += At(picture, x, y) == Bytes(view::kFocusOutline);
      const bool focus = view::RoleOf(s.x, s.y, s.z, mask) == view::PieceRole::kFocus;
      const bool home = (mask.homes & view::SlotBit(s.x, s.y, s.z)) != 0;
      // The pixels along a sticker's border may be its neighbour's: a neighbour's
      // outline shows there as a line a pixel wide.
      const auto share = [&pixels](int count) {
        return static_cast<double>(count) / static_cast<double>(pixels.size());
      };
      if (focus) {
        // A broad frame: a good part of the sticker's square, twice the home's most.
        EXPECT_GT(share(outline), 0.4) << what << ": focus " << face << '.' << n;
        ++seen.focusOutlined;
      } else if (home) {
        EXPECT_GT(share(outline), 0.08) << what << ": home " << face << '.' << n;
        EXPECT_LT(share(outline), 0.2) << what << ": home " << face << '.' << n;
        ++seen.homeOutlined;
      } else {
        EXPECT_LT(share(outline), 0.06) << what << ": " << face << '.' << n;
      }
    }
  }
  return seen;
}

// Each stage at the first formula of a seeded plan: the step's own mask, as learn
// mode draws it there.
TEST(StageMaskPicture, EveryStageOfAPlan) {
  for (const std::int64_t seed : {12345, 2026}) {
    CCube start;
    PlayMoves(start, ShuffleMoves(seed));
    const SolutionPlan plan = PlanSolution(start);
    const std::vector<StepExplanation> words = ExplainPlan(plan);
    int lastStage = -1;
    int stages = 0;
    bool someHome = false;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
      const PlanStep& step = plan.steps[i];
      if (step.moves.empty() || step.stage == lastStage) continue;
      lastStage = step.stage;
      ++stages;
      const CCube cube = CubeAtTurn(plan, step.firstTurn);
      const view::StageMask mask = learn::MaskOf(cube, step.stage, learn::PlaceBits(words[i].focus),
                                                 words[i].piece ? learn::PlaceBit(*words[i].piece) : 0);
      const std::string what = "seed " + std::to_string(seed) + " stage " + std::to_string(step.stage);
      const Seen seen = CheckPicture(cube, mask, what);
      // Both views together see every face: the stage's table in numbers of stickers.
      EXPECT_GT(seen.full, 0) << what;
      EXPECT_EQ(seen.pale > 0, step.stage > 0) << what;
      EXPECT_GE(seen.centres, 6) << what;
      EXPECT_EQ(seen.grey > 0, step.stage != 5) << what;
      if (!words[i].focus.empty()) {
        EXPECT_GT(seen.focusOutlined, 0) << what;
      }
      someHome = someHome || seen.homeOutlined > 0;
    }
    EXPECT_EQ(stages, 7) << seed;
    EXPECT_TRUE(someHome) << seed;
  }
}

// Off, the mask changes no pixel: the picture is the plain one.
TEST(StageMaskPicture, OffDrawsThePlainCube) {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(77));
  view::DrawOptions off;
  off.mask.stage = 7;
  off.mask.focus = view::SlotBit(1, 2, 2);  // UF
  off.mask.homes = view::SlotBit(1, 0, 2);  // DF
  EXPECT_EQ(Render(cube, 25.0f, -35.0f, {}).rgba, Render(cube, 25.0f, -35.0f, off).rgba);
}

}  // namespace
