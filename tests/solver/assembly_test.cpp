// The assembly under the step budget: the stepper step by step against a digest
// recorded with the hand-written driver that the phase tables replaced, RunAssembly
// against the stepper, and the stage groups that steps and turns are counted in.
#include "solver/assembly.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "solver/reachable.h"
#include "tests/solver/test_cubes.h"

namespace {

// FNV-1a, 64 bits, over 32-bit values fed from the low byte up.
class CDigest {
 public:
  void Add(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int b = 0; b < 4; ++b) {
      hash ^= (bits >> (8 * b)) & 0xffu;
      hash *= 1099511628211ull;
    }
  }
  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = 14695981039346656037ull;
};

// The i-th arrangement of the seeded set: a scramble of 30..49 turns, and on every
// 16th cube one sticker overwritten, which mostly makes it unreachable.
CCube Arrangement(std::mt19937& rng, int i) {
  CCube cube = testcubes::Solved();
  const int length = 30 + static_cast<int>(rng() % 20);
  for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
  if (i % 16 == 15) {
    const int face = 1 + static_cast<int>(rng() % 6);
    const int n = 1 + static_cast<int>(rng() % 9);
    testcubes::SetSticker(cube, face, n, 1 + static_cast<int>(rng() % 6));
  }
  return cube;
}

// Every step's stage before it, phase after it, moves and budget verdict, and each
// assembly's step count, turn count and end, over 20,000 seeded arrangements. The
// value was recorded with the driver that the phase tables replaced; that driver and
// this one also agreed step for step on a million further arrangements.
TEST(AssemblyTest, SeededArrangementsReproduceTheRecordedDigest) {
  constexpr std::uint64_t kRecorded = 0x80ccea52de9e2d6aull;
  std::mt19937 rng(8);
  CDigest digest;
  for (int i = 0; i < 20000; ++i) {
    CCube cube = Arrangement(rng, i);
    CCube whole = cube;
    CSolver solver(&cube);
    CStepBudget budget;
    CAssemblyStepper stepper(solver, budget);
    int steps = 0;
    int played[CStepBudget::kGroups] = {};
    bool over = false;
    while (!solver.Finished() && !over) {
      const AssemblyStep step = stepper.NextStep();
      ++steps;
      over = step.overBudget;
      digest.Add(step.stageBefore);
      digest.Add(solver.Phase());
      digest.Add(static_cast<std::int32_t>(step.moves.size()));
      for (const Move& m : step.moves) digest.Add(m.face * 2 + (m.dir ? 1 : 0));
      digest.Add(over ? 1 : 0);
      if (!over) {
        PlayMoves(cube, step.moves);
        played[CStepBudget::GroupOf(step.stageBefore)] += static_cast<int>(step.moves.size());
      }
    }
    digest.Add(steps);
    digest.Add(solver.TurnCount());
    digest.Add(solver.Finished() ? 1 : 0);
    digest.Add(IsSolvedCube(cube) ? 1 : 0);

    // RunAssembly takes the same steps and plays the same turns: tried on every
    // damaged cube and as many undamaged ones.
    if (i % 8 != 7) continue;
    const AssemblyResult result = RunAssembly(whole);
    ASSERT_TRUE(whole == cube) << "arrangement " << i;
    ASSERT_EQ(result.turns, solver.TurnCount()) << "arrangement " << i;
    for (int g = 0; g < CStepBudget::kGroups; ++g) {
      ASSERT_EQ(result.groupSteps[g], budget.Steps(g)) << "arrangement " << i << " group " << g;
      ASSERT_EQ(result.groupTurns[g], played[g]) << "arrangement " << i << " group " << g;
    }
    ASSERT_EQ(result.overBudget, over) << "arrangement " << i;
    ASSERT_EQ(result.finished, solver.Finished()) << "arrangement " << i;
    ASSERT_EQ(result.solved, IsSolvedCube(cube)) << "arrangement " << i;
  }
  EXPECT_EQ(digest.Value(), kRecorded);
}

// The step that ends a stage counts in the group of the stage it ends: on the solved
// cube 5 + 5 + 6 + 19 = 35 steps and four search turns in each group.
TEST(AssemblyTest, SolvedCubeStepsAndTurnsPerStageGroup) {
  CCube cube = testcubes::Solved();
  const AssemblyResult result = RunAssembly(cube);
  const int steps[] = {5, 5, 6, 19};
  for (int g = 0; g < CStepBudget::kGroups; ++g) {
    EXPECT_EQ(result.groupSteps[g], steps[g]) << "group " << g;
    EXPECT_EQ(result.groupTurns[g], 4) << "group " << g;
  }
  EXPECT_EQ(result.turns, 16);
  EXPECT_TRUE(result.finished);
  EXPECT_TRUE(result.solved);
  EXPECT_FALSE(result.overBudget);
}

// A colour-1 sticker in slot 2-3 on an otherwise solved cube: stage 0 keeps finding it
// and never ends. The 41st step of the stage asks for formula 9 (2' 6' 2), which is
// counted by the solver but not played.
TEST(AssemblyTest, TheStepOverTheBoundIsNotPlayed) {
  CCube cube = testcubes::Solved();
  testcubes::SetSticker(cube, 2, 6, 1);

  CCube stepped = cube;
  CSolver solver(&stepped);
  CStepBudget budget;
  CAssemblyStepper stepper(solver, budget);
  AssemblyStep last;
  for (int i = 0; i < 40; ++i) {
    last = stepper.NextStep();
    ASSERT_FALSE(last.overBudget) << "step " << i + 1;
    PlayMoves(stepped, last.moves);
  }
  last = stepper.NextStep();
  EXPECT_TRUE(last.overBudget);
  EXPECT_EQ(last.stageBefore, 0);
  EXPECT_EQ(FormatMoves(last.moves), "2' 6' 2");

  const AssemblyResult result = RunAssembly(cube);
  EXPECT_TRUE(result.overBudget);
  EXPECT_FALSE(result.finished);
  EXPECT_FALSE(result.solved);
  const int steps[] = {41, 0, 0, 0};
  for (int g = 0; g < CStepBudget::kGroups; ++g) EXPECT_EQ(result.groupSteps[g], steps[g]) << "group " << g;
  EXPECT_EQ(result.turns, solver.TurnCount());
  EXPECT_EQ(result.turns - result.groupTurns[0], 3);
  EXPECT_TRUE(cube == stepped) << "RunAssembly left the cube as the 40 steps did";
}

}  // namespace
