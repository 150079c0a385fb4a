// The plan of a whole assembly: on seeded scrambles against RunAssembly, the solver's
// formula library and its own turn count; the assembled cube; one cube per broken rule;
// and the cube at any turn of the plan.
#include "solver/plan.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/assembly.h"
#include "solver/formulas.h"
#include "solver/step_budget.h"
#include "tests/solver/test_cubes.h"

namespace {

// A scramble of 30..49 turns from the seed.
CCube Scrambled(unsigned seed) {
  std::mt19937 rng(seed);
  CCube cube = testcubes::Solved();
  const int length = 30 + static_cast<int>(rng() % 20);
  for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
  return cube;
}

MoveList AllMoves(const SolutionPlan& plan) {
  MoveList moves;
  for (const PlanStep& step : plan.steps) moves.insert(moves.end(), step.moves.begin(), step.moves.end());
  return moves;
}

// Each step as the run takes it: its turns counted from the start, stages in order,
// the formula named is the one played; and the whole as RunAssembly plays it, step
// for step in each stage group, ending with the same assembled cube.
TEST(PlanTest, SeededScramblesArePlannedAsTheRunPlaysThem) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    const CCube cube = Scrambled(seed);
    const SolutionPlan plan = PlanSolution(cube);
    ASSERT_EQ(plan.rule, ReachRule::kReachable);
    ASSERT_FALSE(plan.alreadyAssembled);
    ASSERT_TRUE(plan.assembles);
    ASSERT_TRUE(plan.start == cube);

    int turns = 0;
    int lastStage = 0;
    int groupSteps[CStepBudget::kGroups] = {};
    int groupTurns[CStepBudget::kGroups] = {};
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
      const PlanStep& step = plan.steps[i];
      SCOPED_TRACE(::testing::Message() << "step " << i + 1);
      EXPECT_EQ(step.firstTurn, turns);
      EXPECT_GE(step.stage, lastStage);
      EXPECT_LE(step.stage, 6);
      EXPECT_EQ(step.formula == 0, step.moves.empty());
      if (step.formula != 0) {
        EXPECT_EQ(step.moves, Formula(step.stage, step.formula));
      }
      turns += static_cast<int>(step.moves.size());
      lastStage = step.stage;
      ++groupSteps[CStepBudget::GroupOf(step.stage)];
      groupTurns[CStepBudget::GroupOf(step.stage)] += static_cast<int>(step.moves.size());
    }
    EXPECT_EQ(plan.turns, turns);
    EXPECT_EQ(lastStage, 6);

    CCube played = cube;
    PlayMoves(played, AllMoves(plan));
    EXPECT_TRUE(IsSolvedCube(played));

    CCube run = cube;
    const AssemblyResult result = RunAssembly(run);
    EXPECT_EQ(result.turns, plan.turns);
    for (int g = 0; g < CStepBudget::kGroups; ++g) {
      EXPECT_EQ(result.groupSteps[g], groupSteps[g]) << "group " << g;
      EXPECT_EQ(result.groupTurns[g], groupTurns[g]) << "group " << g;
    }
    EXPECT_TRUE(run == played);
  }
}

// The cases a scramble's plan names: the first step of "R U F" finds case 11 of the
// first cross and plays formula 11, the search turns are case and formula 25, and a
// stage-ending step names nothing.
TEST(PlanTest, StepsNameTheirCaseAndFormula) {
  const SolutionPlan plan = PlanSolution(testcubes::After("3 6 2"));
  ASSERT_GE(plan.steps.size(), 2u);
  const PlanStep& first = plan.steps[0];
  EXPECT_EQ(first.stage, 0);
  EXPECT_EQ(first.caseFound, 11);
  EXPECT_EQ(first.formula, 11);
  EXPECT_EQ(FormatMoves(first.moves), "5' 6' 5");
  EXPECT_EQ(first.firstTurn, 0);
  const PlanStep& second = plan.steps[1];
  EXPECT_EQ(second.caseFound, 0);
  EXPECT_EQ(second.formula, 0);
  EXPECT_TRUE(second.moves.empty());
  EXPECT_EQ(second.firstTurn, 3);

  const PlanStep& last = plan.steps.back();
  EXPECT_EQ(last.stage, 6);
  EXPECT_EQ(last.formula, 0);
  EXPECT_TRUE(last.moves.empty());
  int searchTurns = 0;
  for (const PlanStep& step : plan.steps) {
    if (step.stage <= 1 && FormatMoves(step.moves) == "6") {
      EXPECT_EQ(step.caseFound, 25);
      EXPECT_EQ(step.formula, 25);
      ++searchTurns;
    }
  }
  EXPECT_GT(searchTurns, 0);
}

// The assembled cube has nothing to plan, though a run plays its stages' search turns
// on it.
TEST(PlanTest, AssembledCubeHasAnEmptyPlan) {
  const SolutionPlan plan = PlanSolution(testcubes::Solved());
  EXPECT_EQ(plan.rule, ReachRule::kReachable);
  EXPECT_TRUE(plan.alreadyAssembled);
  EXPECT_TRUE(plan.assembles);
  EXPECT_TRUE(plan.steps.empty());
  EXPECT_EQ(plan.turns, 0);

  CCube run = testcubes::Solved();
  EXPECT_EQ(RunAssembly(run).turns, 16);
}

// One arrangement per broken rule: no steps, the rule named, the cube left as it was.
TEST(PlanTest, UnreachableCubeGetsItsRuleAndNoSteps) {
  struct Case {
    const char* name;
    int writes[4][3];  // (face, sticker, colour) on a scrambled cube's solved copy; face 0 ends
    ReachRule rule;
  };
  const Case cases[] = {
      {"a centre of the wrong colour", {{2, 5, 3}, {0}}, ReachRule::kCentres},
      {"a tenth sticker of colour 3", {{2, 1, 3}, {0}}, ReachRule::kColourCounts},
      {"a mirrored corner", {{2, 3, 3}, {3, 1, 2}, {0}}, ReachRule::kPieces},
      {"a twisted corner", {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {0}}, ReachRule::kCornerTwist},
      {"a flipped edge", {{6, 8, 2}, {2, 2, 6}, {0}}, ReachRule::kEdgeFlip},
      {"two swapped edges", {{2, 2, 3}, {3, 2, 2}, {0}}, ReachRule::kParity},
  };
  for (const Case& c : cases) {
    // Damaged, then turned: the damage no longer sits where a solved cube shows it.
    CCube cube = testcubes::Solved();
    for (const auto& w : c.writes) {
      if (w[0] == 0) break;
      testcubes::SetSticker(cube, w[0], w[1], w[2]);
    }
    PlayMoves(cube, testcubes::Moves("2 6' 3 1 4"));
    const CCube before = cube;
    const SolutionPlan plan = PlanSolution(cube);
    EXPECT_EQ(plan.rule, c.rule) << c.name;
    EXPECT_FALSE(plan.alreadyAssembled) << c.name;
    EXPECT_FALSE(plan.assembles) << c.name;
    EXPECT_TRUE(plan.steps.empty()) << c.name;
    EXPECT_EQ(plan.turns, 0) << c.name;
    EXPECT_TRUE(cube == before && plan.start == before) << c.name;
  }
}

// Jumping to a turn plays exactly that many turns of the plan, within a step too;
// turns before the start or after the end stop there.
TEST(PlanTest, CubeAtTurnPlaysThatManyTurns) {
  for (unsigned seed : {3u, 77u, 1234u}) {
    const CCube cube = Scrambled(seed);
    const SolutionPlan plan = PlanSolution(cube);
    const MoveList all = AllMoves(plan);
    ASSERT_EQ(static_cast<int>(all.size()), plan.turns);
    CCube expected = cube;
    int t = 0;
    for (const Move& move : all) {
      ASSERT_TRUE(CubeAtTurn(plan, t) == expected) << "seed " << seed << " turn " << t;
      expected.TurnFace(move.face, move.dir);
      ++t;
    }
    EXPECT_TRUE(CubeAtTurn(plan, plan.turns) == expected) << "seed " << seed;
    EXPECT_TRUE(IsSolvedCube(CubeAtTurn(plan, plan.turns))) << "seed " << seed;
    EXPECT_TRUE(CubeAtTurn(plan, plan.turns + 5) == expected) << "seed " << seed;
    EXPECT_TRUE(CubeAtTurn(plan, -1) == cube) << "seed " << seed;
  }
}

}  // namespace

// The stage the cube is at skips the stages whose only turns are the top going round
// while they look for a case (the assembled cube itself plays sixteen of those).
TEST(PlanTest, StageToDoIsTheFirstStageThatChangesTheCube) {
  const struct {
    const char* moves;
    int stage;
  } cases[] = {
      {"", 7},     // assembled
      {"6", 4},    // the top turned: the first layers and the top cross are done
      {"6 6", 4},  //
      {"2", 0},    // the front turned: the cross is broken
      {"1", 0},    // the bottom turned: so is it
  };
  for (const auto& c : cases) {
    const SolutionPlan plan = PlanSolution(testcubes::After(c.moves));
    EXPECT_EQ(StageToDo(plan), c.stage) << c.moves;
  }
  // Whatever the stage, the stages before it leave the cube as they found it.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const SolutionPlan plan = PlanSolution(Scrambled(seed));
    const int todo = StageToDo(plan);
    CCube cube = plan.start;
    for (const PlanStep& step : plan.steps)
      if (step.stage < todo) PlayMoves(cube, step.moves);
    EXPECT_EQ(cube, plan.start) << seed;
  }
}
