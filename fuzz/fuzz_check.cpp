#include "fuzz/fuzz_check.h"

#include "model/cube.h"
#include "solver/assembly.h"
#include "solver/reachable.h"

namespace fuzz {

namespace {
// The most quarter turns a stage group needs on a reachable arrangement.
constexpr int kTurnBounds[CStepBudget::kGroups] = {61, 78, 92, 127};
}  // namespace

void CheckAssembly(const CCube& start) {
  CCube cube = start;
  const bool reachable = CheckReachable(cube) == ReachRule::kReachable;
  const AssemblyResult result = RunAssembly(cube);

  // Stopped for a reason (both, when the refused step was the one that ended stage
  // 6), and no group went past its bound by more than the one step that the budget
  // refused.
  FUZZ_CHECK(result.finished || result.overBudget);
  for (int g = 0; g < CStepBudget::kGroups; ++g) {
    FUZZ_CHECK(result.groupSteps[g] <= CStepBudget::kBounds[g] + (result.overBudget ? 1 : 0));
  }
  if (reachable) {
    FUZZ_CHECK(!result.overBudget);
    FUZZ_CHECK(result.finished && result.solved);
    int turns = 0;
    for (int g = 0; g < CStepBudget::kGroups; ++g) {
      FUZZ_CHECK(result.groupSteps[g] <= CStepBudget::kBounds[g]);
      FUZZ_CHECK(result.groupTurns[g] <= kTurnBounds[g]);
      turns += result.groupTurns[g];
    }
    FUZZ_CHECK(turns == result.turns);
  } else {
    FUZZ_CHECK(!result.solved);
  }
}

}  // namespace fuzz
