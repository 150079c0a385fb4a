#include "fuzz/fuzz_check.h"

#include "model/cube.h"
#include "model/move.h"
#include "solver/reachable.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

namespace fuzz {

namespace {
// The most quarter turns a stage group needs on a reachable arrangement.
constexpr int kTurnBounds[CStepBudget::kGroups] = {61, 78, 92, 127};
}  // namespace

bool SameCube(const CCube& a, const CCube& b) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) {
          if (a.GetCubieColor(x, y, z, s) != b.GetCubieColor(x, y, z, s)) return false;
        }
  return true;
}

void CheckAssembly(const CCube& start) {
  CCube cube = start;
  const bool reachable = CheckReachable(cube) == ReachRule::kReachable;
  CSolver solver(&cube);
  CStepBudget budget;
  int steps = 0;
  int turns[CStepBudget::kGroups] = {};
  bool withinBudget = true;
  while (!solver.finished && withinBudget) {
    const int before = solver.stage;
    const MoveList moves = solver.NextStep();
    PlayMoves(cube, moves);
    ++steps;
    turns[CStepBudget::GroupOf(before)] += static_cast<int>(moves.size());
    withinBudget = budget.Count(before, solver.stage);
  }
  const bool assembled = solver.finished && IsSolvedCube(cube);

  int allSteps = 0;
  for (const int bound : CStepBudget::kBounds) allSteps += bound;
  // Only the step that broke a bound goes past it.
  FUZZ_CHECK(steps <= allSteps + 1);
  if (reachable) {
    FUZZ_CHECK(withinBudget);
    FUZZ_CHECK(assembled);
    for (int g = 0; g < CStepBudget::kGroups; ++g) {
      FUZZ_CHECK(budget.Steps(g) <= CStepBudget::kBounds[g]);
      FUZZ_CHECK(turns[g] <= kTurnBounds[g]);
    }
  } else {
    FUZZ_CHECK(!assembled);
  }
}

}  // namespace fuzz
