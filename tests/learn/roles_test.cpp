// The roles of the pieces in each stage, read from their colours: on a solved cube,
// on cubes turned and repainted, and on the cubes a plan reaches at the start of each
// stage, where what the stages before built is in place as the stickers show.
#include "learn/roles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "learn/explain.h"
#include "learn/place.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"
#include "view/stage_mask.h"

namespace {

using view::PieceRole;
using view::StickerLook;

CCube Turned(const char* moves) {
  CCube cube;
  const ParseResult parsed = ParseMoves(moves);
  EXPECT_TRUE(parsed.ok) << moves;
  PlayMoves(cube, parsed.moves);
  return cube;
}

// The slot of a place named in face letters ("UF", "DFR", "U").
learn::Place Slot(const std::string& place) {
  learn::Place s;
  for (const char letter : place) {
    switch (letter) {
      case 'R': s.x = 2; break;
      case 'L': s.x = 0; break;
      case 'U': s.y = 2; break;
      case 'D': s.y = 0; break;
      case 'F': s.z = 2; break;
      case 'B': s.z = 0; break;
      default: ADD_FAILURE() << "bad letter in " << place;
    }
  }
  return s;
}

std::uint32_t Bits(const std::vector<std::string>& places) {
  std::uint32_t bits = 0;
  for (const std::string& place : places) bits |= learn::PlaceBit(Slot(place));
  return bits;
}

PieceRole RoleAt(const CCube& cube, const std::string& place, const view::StageMask& mask) {
  const learn::Place s = Slot(place);
  return learn::RoleOf(cube, s.x, s.y, s.z, mask.stage, mask.focus);
}

// The sides 0..5 of slot x, y, z that face out of the cube.
std::vector<int> Outer(int x, int y, int z) {
  std::vector<int> sides;
  const int at[6][2] = {{1, 0}, {2, 2}, {0, 2}, {2, 0}, {0, 0}, {1, 2}};
  const int index[3] = {x, y, z};
  for (int side = 0; side < 6; ++side)
    if (index[at[side][0]] == at[side][1]) sides.push_back(side);
  return sides;
}

std::multiset<int> OuterColours(const CCube& cube, int x, int y, int z) {
  std::multiset<int> colours;
  for (const int side : Outer(x, y, z)) colours.insert(cube.GetCubieColor(x, y, z, side));
  return colours;
}

view::StageMask Stage(int stage) {
  view::StageMask mask;
  mask.stage = stage;
  return mask;
}

// Every place, by the kind of piece that belongs there.
const std::map<std::string, std::vector<std::string>> kPlaces = {
    {"centre", {"U", "D", "F", "B", "R", "L"}},      {"cross", {"DF", "DR", "DB", "DL"}},
    {"bottom corner", {"DFR", "DFL", "DBR", "DBL"}}, {"middle edge", {"FR", "FL", "BR", "BL"}},
    {"top edge", {"UF", "UR", "UB", "UL"}},          {"top corner", {"UFR", "UFL", "UBR", "UBL"}},
};

constexpr PieceRole T = PieceRole::kToDo;
constexpr PieceRole D = PieceRole::kDone;
constexpr PieceRole N = PieceRole::kNotYet;
constexpr PieceRole O = PieceRole::kOrientation;

// The stages' table: per kind of piece, its role in stages 0..6.
const std::map<std::string, std::vector<PieceRole>> kRoles = {
    {"centre", {T, D, D, D, D, D, D}},        {"cross", {T, D, D, D, D, D, D}},
    {"bottom corner", {N, T, D, D, D, D, D}}, {"middle edge", {N, N, T, D, D, D, D}},
    {"top edge", {N, N, N, O, T, D, D}},      {"top corner", {N, N, N, N, N, T, O}},
};

TEST(PlaceName, NamesInFaceLetters) {
  const struct {
    const char* name;
    learn::Place slot;
  } cases[] = {{"U", {1, 2, 1}},  {"UF", {1, 2, 2}}, {"DFR", {2, 0, 2}}, {"UBL", {0, 2, 0}},
               {"FR", {2, 1, 2}}, {"D", {1, 0, 1}},  {"DBL", {0, 0, 0}}, {"", {1, 1, 1}}};
  for (const auto& c : cases) EXPECT_EQ(learn::PlaceName(c.slot), c.name) << c.name;
}

// The solved cube: every piece at home, so the stages' table place by place.
TEST(StageMask, SolvedCubeFollowsTheStagesTable) {
  const CCube solved;
  for (int stage = 0; stage < 7; ++stage)
    for (const auto& [kind, places] : kPlaces)
      for (const std::string& place : places)
        EXPECT_EQ(RoleAt(solved, place, Stage(stage)), kRoles.at(kind)[static_cast<std::size_t>(stage)])
            << "stage " << stage << ", " << kind << " at " << place;
}

TEST(StageMask, OffOrPastTheLastStageShowsEverything) {
  const CCube cube = Turned("R U F' L2 D B'");
  for (const int stage : {-1, 7, 8})
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z)
          for (int side = 0; side < 6; ++side)
            EXPECT_EQ(view::LookOf(cube, x, y, z, side, learn::MaskOf(cube, stage)), StickerLook::kFull)
                << stage;
}

// The roles go with the pieces: after R the cross edge of the right stands at the
// front of the middle layer, a middle edge where it was, a bottom corner on top.
TEST(StageMask, RolesMoveWithThePieces) {
  const CCube afterR = Turned("R");
  const struct {
    const char* place;
    int stage;
    PieceRole role;
  } cases[] = {
      {"FR", 0, T},  {"DR", 0, N}, {"DR", 2, T}, {"UFR", 1, T}, {"DFR", 1, T}, {"DBR", 1, N}, {"DBR", 5, T},
      {"DBR", 6, O}, {"UR", 0, N}, {"UR", 2, T}, {"BR", 3, O},  {"BR", 4, T},  {"R", 1, D},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoleAt(afterR, c.place, Stage(c.stage)), c.role) << c.place << " in stage " << c.stage;
}

// Painted with other colours (white and yellow swapped, blue and green), the roles
// follow the centres: the yellow edges make the bottom cross now.
TEST(StageMask, RolesFollowTheCentresColours) {
  CCube repainted;
  const int swap[6] = {5, 3, 2, 1, 4, 0};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int side = 0; side < 6; ++side)
          repainted.SetCubieColor(x, y, z, side, swap[repainted.GetCubieColor(x, y, z, side)]);
  ASSERT_EQ(repainted.GetSticker(1, 5), 6);  // a yellow bottom
  for (int stage = 0; stage < 7; ++stage)
    for (const auto& [kind, places] : kPlaces)
      for (const std::string& place : places)
        EXPECT_EQ(RoleAt(repainted, place, Stage(stage)), kRoles.at(kind)[static_cast<std::size_t>(stage)])
            << "stage " << stage << ", " << kind << " at " << place;
}

// Orientation only: the top colour's sticker in colour, the piece's others grey.
TEST(StageMask, OrientationShowsOnlyTheTopColour) {
  const CCube cube = Turned("F R U R' U' F' U2 R U R' U R U2 R'");
  for (const int stage : {3, 6}) {
    int pieces = 0;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          if (learn::RoleOf(cube, x, y, z, stage) != PieceRole::kOrientation) continue;
          ++pieces;
          int full = 0, grey = 0;
          for (const int side : Outer(x, y, z)) {
            const StickerLook look = view::LookOf(cube, x, y, z, side, learn::MaskOf(cube, stage));
            const bool top = cube.GetCubieColor(x, y, z, side) == cube.GetSticker(6, 5) - 1;
            EXPECT_EQ(look, top ? StickerLook::kFull : StickerLook::kGrey) << x << y << z << ' ' << side;
            full += look == StickerLook::kFull;
            grey += look == StickerLook::kGrey;
          }
          EXPECT_EQ(full, 1);
          EXPECT_EQ(grey, stage == 3 ? 1 : 2);
        }
    EXPECT_EQ(pieces, 4) << stage;
  }
}

// The plans of seeded shuffles, at the first formula of each stage: the pieces that
// count as done are exactly those the stages before put home (their stickers match
// the centres around them), and the stage's counts of each role are the table's.
TEST(StageMask, PlannedCubesAtTheStartOfEachStage) {
  // Pieces per role in stages 0..6: done, to do (orientation included), not yet.
  const int counts[7][3] = {{0, 10, 16}, {10, 4, 12}, {14, 4, 8}, {18, 4, 4},
                            {18, 4, 4},  {22, 4, 0},  {22, 4, 0}};
  int stagesSeen = 0;
  for (const std::int64_t seed : {1, 77, 12345, 2026, 99999}) {
    CCube start;
    PlayMoves(start, ShuffleMoves(seed));
    const SolutionPlan plan = PlanSolution(start);
    ASSERT_TRUE(plan.assembles) << seed;
    int lastStage = -1;
    for (const PlanStep& step : plan.steps) {
      if (step.moves.empty() || step.stage == lastStage) continue;
      lastStage = step.stage;
      ++stagesSeen;
      const CCube cube = CubeAtTurn(plan, step.firstTurn);
      int done = 0, toDo = 0, notYet = 0;
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
          for (int z = 0; z < 3; ++z) {
            if (x == 1 && y == 1 && z == 1) continue;
            const PieceRole role = learn::RoleOf(cube, x, y, z, step.stage);
            done += role == PieceRole::kDone;
            toDo += role == PieceRole::kToDo || role == PieceRole::kOrientation;
            notYet += role == PieceRole::kNotYet;
            if (role != PieceRole::kDone) continue;
            // Home and turned right: each outer sticker has its face's centre colour.
            for (const int side : Outer(x, y, z))
              EXPECT_EQ(cube.GetCubieColor(x, y, z, side), cube.GetSticker(side + 1, 5) - 1)
                  << "seed " << seed << " stage " << step.stage << " slot " << x << y << z;
          }
      EXPECT_EQ(done, counts[step.stage][0]) << "seed " << seed << " stage " << step.stage;
      EXPECT_EQ(toDo, counts[step.stage][1]) << "seed " << seed << " stage " << step.stage;
      EXPECT_EQ(notYet, counts[step.stage][2]) << "seed " << seed << " stage " << step.stage;
    }
  }
  EXPECT_GE(stagesSeen, 25);
}

// A step's focus: its pieces are the focus wherever they go during its formula, and
// its piece's home is the place outlined.
TEST(StageMask, FocusFollowsTheStepsPieces) {
  const CCube solved;
  const CCube afterR = Turned("R");
  EXPECT_EQ(learn::FollowPieces(solved, Bits({"DFR", "UF"}), afterR), Bits({"UFR", "UF"}));

  CCube start;
  PlayMoves(start, ShuffleMoves(12345));
  const SolutionPlan plan = PlanSolution(start);
  const std::vector<StepExplanation> words = ExplainPlan(plan);
  int checked = 0;
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const PlanStep& step = plan.steps[i];
    if (step.moves.empty() || !words[i].at || words[i].focus.size() != 1) continue;
    CCube cube = CubeAtTurn(plan, step.firstTurn);
    const CCube before = cube;
    const view::StageMask mask =
        learn::MaskOf(cube, step.stage, learn::PlaceBits(words[i].focus), learn::PlaceBit(*words[i].piece));
    EXPECT_EQ(mask.homes, Bits({learn::PlaceName(*words[i].piece)}));
    EXPECT_EQ(RoleAt(cube, learn::PlaceName(*words[i].at), mask), PieceRole::kFocus) << i;
    // Turn by turn, the focus is where the piece first at `at` has gone.
    const learn::Place from = *words[i].at;
    const std::multiset<int> colours = OuterColours(before, from.x, from.y, from.z);
    for (const Move& move : step.moves) {
      cube.TurnFace(move.face, move.dir);
      const view::StageMask now =
          learn::MaskOf(cube, step.stage, learn::FollowPieces(before, mask.focus, cube), mask.homes);
      int found = 0;
      for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
          for (int z = 0; z < 3; ++z)
            if (view::RoleOf(x, y, z, now) == PieceRole::kFocus) {
              ++found;
              EXPECT_EQ(OuterColours(cube, x, y, z), colours) << "step " << i;
            }
      EXPECT_EQ(found, 1) << "step " << i;
    }
    ++checked;
  }
  EXPECT_GT(checked, 5);
}

}  // namespace
