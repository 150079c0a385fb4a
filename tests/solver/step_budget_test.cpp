// The step bound per stage group: reachable arrangements never exceed it (the four
// scrambles below reach it exactly), unreachable ones are stopped by it or end unsolved.
#include "solver/step_budget.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/reachable.h"
#include "tests/solver/test_cubes.h"

namespace {

TEST(StepBudgetTest, EachGroupTripsOnTheStepAfterItsBound) {
  struct Row {
    int stage, bound;
  };
  const Row rows[] = {{0, 40}, {1, 48}, {2, 50}, {3, 24}, {4, 24}, {5, 24}, {6, 24}};
  for (const Row& r : rows) {
    CStepBudget budget;
    for (int i = 0; i < r.bound; ++i) ASSERT_TRUE(budget.Count(r.stage, r.stage)) << "stage " << r.stage;
    EXPECT_FALSE(budget.Count(r.stage, r.stage)) << "stage " << r.stage;
    EXPECT_FALSE(budget.Count(r.stage, r.stage)) << "stage " << r.stage << " stays over its bound";
  }
}

TEST(StepBudgetTest, StagesThreeToSixShareOneBound) {
  CStepBudget budget;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(budget.Count(3, 3));
  ASSERT_TRUE(budget.Count(3, 4));
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(budget.Count(4, 4));
  ASSERT_TRUE(budget.Count(4, 5));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(budget.Count(6, 6));
  ASSERT_TRUE(budget.Count(6, 7));  // the 24th step of the group
  EXPECT_FALSE(budget.Count(5, 5));
}

TEST(StepBudgetTest, TheStepThatEndsAStageCountsTowardIt) {
  CStepBudget budget;
  for (int i = 0; i < 39; ++i) ASSERT_TRUE(budget.Count(0, 0));
  EXPECT_TRUE(budget.Count(0, 1));  // the 40th step of stage 0
  for (int i = 0; i < 48; ++i) ASSERT_TRUE(budget.Count(1, 1)) << "step " << i + 1 << " of stage 1";
  EXPECT_FALSE(budget.Count(0, 1));  // a 41st step of stage 0 would be too many
}

TEST(StepBudgetTest, ResetAndFinishedSteps) {
  CStepBudget budget;
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(budget.Count(0, 0));
  ASSERT_FALSE(budget.Count(0, 0));
  budget.Reset();
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(budget.Count(0, 0)) << "step " << i + 1 << " after Reset";
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(budget.Count(7, 7));  // a finished solver's steps are free
}

struct BoundScramble {
  const char* moves;
  int group;       // the group whose bound the scramble reaches
  int groupTurns;  // quarter turns in that group, or -1 when not pinned
  int steps;       // whole assembly, or -1
  int turns;       // whole assembly, or -1
};

const BoundScramble kBoundScrambles[] = {
    {"2' 1' 1 1 4 2' 5' 6' 3' 5 1' 3 3' 2 6' 5 4 3' 5' 1 5' 3' 3' 6' 6 3' 4 3' 4 2 6' 3", 0, -1, -1, -1},
    {"5' 6 2 6 3' 2' 6 3' 3 5 1 5' 1 3' 6' 3 3 3 6' 1' 4 6' 6' 4 2 4 5' 3' 2' 3' 4 3' 3 5' 4' 4' 5'", 1, 78,
     -1, -1},
    {"3 3 2' 2 3' 1 6' 5 3 1 3 6' 5' 4 1' 1' 1' 1 2 4 4 5 5 4' 4 5 4 4 1 2' 2", 2, 92, 114, 237},
    {"3' 4 5' 1' 2 5' 6' 6' 1 5 4' 6 3 2 1' 5' 4' 5' 2 4' 1' 1' 5 2 5' 6' 6' 4' 3 3 5 3 5 4 6 6' 3 1' 1 3' "
     "4' "
     "4' 5' 1 6 6' 4 6",
     3, 127, 94, 240},
};

TEST(StepBudgetTest, ScramblesThatReachTheBoundsExactlyAreNotStopped) {
  for (const BoundScramble& s : kBoundScrambles) {
    CCube cube = testcubes::After(s.moves);
    const testcubes::Run run = testcubes::Assemble(cube);
    EXPECT_FALSE(run.budgetTripped) << s.moves;
    EXPECT_TRUE(run.finished && run.solved) << s.moves;
    EXPECT_EQ(run.groupSteps[s.group], CStepBudget::kBounds[s.group]) << s.moves;
    if (s.groupTurns >= 0) {
      EXPECT_EQ(run.groupTurns[s.group], s.groupTurns) << s.moves;
    }
    if (s.steps >= 0) {
      EXPECT_EQ(run.steps, s.steps) << s.moves;
    }
    if (s.turns >= 0) {
      EXPECT_EQ(run.turnCount, s.turns) << s.moves;
    }
  }
}

// Damage done to a cube by sticker writes, each making it unreachable.
struct Damage {
  const char* name;
  int writes[4][3];  // (face, sticker, colour); face 0 ends the list
};

const Damage kDamages[] = {
    {"twisted corner", {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {0}}},
    {"flipped edge", {{6, 8, 2}, {2, 2, 6}, {0}}},
    {"two swapped edges", {{2, 2, 3}, {3, 2, 2}, {0}}},
    {"two swapped corners", {{2, 3, 5}, {3, 1, 2}, {5, 3, 2}, {2, 1, 3}}},
    {"tenth sticker of colour 3", {{2, 1, 3}, {0}}},
    {"sticker of code 9", {{4, 7, 10}, {0}}},
    {"mirrored corner", {{2, 3, 3}, {3, 1, 2}, {0}}},
};

void ApplyDamage(CCube& cube, const Damage& d) {
  for (const auto& w : d.writes) {
    if (w[0] == 0) break;
    testcubes::SetSticker(cube, w[0], w[1], w[2]);
  }
}

// Damaged before scrambling, so that the solver meets the fault anywhere on the cube.
TEST(StepBudgetTest, UnreachableCubesAreStoppedOrEndUnsolved) {
  std::mt19937 rng(7);
  int tripped = 0;
  int endedUnsolved = 0;
  for (const Damage& d : kDamages) {
    for (int i = 0; i < 40; ++i) {
      CCube cube = testcubes::Solved();
      ApplyDamage(cube, d);
      ASSERT_NE(CheckReachable(cube), ReachRule::kReachable) << d.name;
      const int length = i == 0 ? 0 : 20 + static_cast<int>(rng() % 30);
      for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
      const testcubes::Run run = testcubes::Assemble(cube);
      EXPECT_FALSE(run.solved) << d.name;
      EXPECT_TRUE(run.budgetTripped || run.finished) << d.name;
      EXPECT_LE(run.steps, 40 + 48 + 50 + 24 + 1) << d.name;
      if (run.budgetTripped)
        ++tripped;
      else
        ++endedUnsolved;
    }
  }
  // Both ways out occur, so the budget is what stops the looping ones.
  EXPECT_GT(tripped, 0);
  EXPECT_GT(endedUnsolved, 0);
}

}  // namespace
