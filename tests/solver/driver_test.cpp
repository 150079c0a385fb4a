// NextStep against the phase tables: the solved-cube trace, the single-turn table,
// the rows with a choice, and the seeded property run.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <utility>

#include "solver/formulas.h"
#include "solver/reachable.h"
#include "solver/step_budget.h"
#include "tests/solver/solver_probe.h"
#include "tests/solver/test_cubes.h"

namespace {

using testcubes::Moves;

// The solver's state on both sides of one NextStep call. Each row starts where the row before it
// ended, so the table reads as one unbroken run. An empty moves string is a step that changes only
// the stage or phase.
struct TraceRow {
  int stage, phase;            // before the step
  int stageAfter, phaseAfter;  // after it
  const char* moves;
};

// Automatic assembly of the solved cube: 35 steps, 16 quarter turns.
const TraceRow kSolvedTrace[] = {
    {0, 0, 0, 25, "6"},   {0, 25, 0, 26, "6"}, {0, 26, 0, 27, "6"},  {0, 27, 0, 28, "6"}, {0, 28, 1, 0, ""},
    {1, 0, 1, 25, "6"},   {1, 25, 1, 26, "6"}, {1, 26, 1, 27, "6"},  {1, 27, 1, 28, "6"}, {1, 28, 2, 0, ""},
    {2, 0, 2, 9, "6"},    {2, 9, 2, 10, "6"},  {2, 10, 2, 11, "6"},  {2, 11, 2, 12, "6"}, {2, 12, 2, 17, ""},
    {2, 17, 3, 0, ""},    {3, 0, 3, 8, ""},    {3, 8, 4, 0, ""},     {4, 0, 4, 4, ""},    {4, 4, 4, 7, ""},
    {4, 7, 4, 8, ""},     {4, 8, 5, 0, ""},    {5, 0, 5, 4, ""},     {5, 4, 5, 7, ""},    {5, 7, 6, 0, ""},
    {6, 0, 6, 3, ""},     {6, 3, 6, 4, "6'"},  {6, 4, 6, 7, ""},     {6, 7, 6, 8, "6'"},  {6, 8, 6, 11, ""},
    {6, 11, 6, 12, "6'"}, {6, 12, 6, 15, ""},  {6, 15, 6, 16, "6'"}, {6, 16, 6, 18, ""},  {6, 18, 7, 18, ""},
};

// The solver keeps its state from row to row, so the ASSERTs on the state before a step stop at
// the first break in the chain. The EXPECTs after the step let every mismatch of that step be
// reported together.
TEST(DriverTest, SolvedCubeTrace) {
  CCube cube = testcubes::Solved();
  CSolver solver(&cube);
  int step = 0;
  for (const TraceRow& row : kSolvedTrace) {
    SCOPED_TRACE(::testing::Message() << "step " << step + 1);
    ASSERT_FALSE(solver.Finished());
    ASSERT_EQ(solver.Stage(), row.stage);
    ASSERT_EQ(solver.Phase(), row.phase);
    const MoveList moves = solver.NextStep();
    // NextStep only returns the turns. They have to be played on the cube the solver points at
    // before the next call, or that call would judge the old position.
    PlayMoves(cube, moves);
    EXPECT_EQ(FormatMoves(moves), row.moves);
    EXPECT_EQ(solver.Stage(), row.stageAfter);
    EXPECT_EQ(solver.Phase(), row.phaseAfter);
    EXPECT_EQ(solver.Finished(), row.stageAfter == 7);
    ++step;
  }
  EXPECT_EQ(step, 35);
  EXPECT_TRUE(solver.Finished());
  // Four turns of face 6 in each of stages 0, 1 and 2, and four 6' in stage 6: 4 * 4 = 16. Each
  // four make a full circle, so the cube ends as it began.
  EXPECT_EQ(solver.TurnCount(), 16);
  EXPECT_TRUE(IsSolvedCube(cube));
}

// The exact counts pin the route through the tables, not just the result: a table change that
// still solves the cube but by another way shows up here. Direction matters too: 6 and 6' both
// take 37 steps, but 93 turns against 43.
TEST(DriverTest, OneQuarterTurnFromSolved) {
  struct Row {
    int face;
    bool dir;
    int steps, turns;
  };
  const Row rows[] = {
      {1, true, 90, 163}, {1, false, 89, 175}, {2, true, 58, 133}, {2, false, 62, 133},
      {3, true, 70, 121}, {3, false, 62, 133}, {4, true, 71, 183}, {4, false, 62, 133},
      {5, true, 58, 99},  {5, false, 62, 133}, {6, true, 37, 93},  {6, false, 37, 43},
  };
  for (const Row& r : rows) {
    CCube cube = testcubes::Solved();
    cube.TurnFace(r.face, r.dir);
    const testcubes::Run run = testcubes::Assemble(cube);
    EXPECT_EQ(run.steps, r.steps) << "face " << r.face << " dir " << r.dir;
    EXPECT_EQ(run.turnCount, r.turns) << "face " << r.face << " dir " << r.dir;
    EXPECT_EQ(run.turns, r.turns);
    EXPECT_TRUE(run.finished && run.solved && !run.budgetTripped) << "face " << r.face << " dir " << r.dir;
  }
}

// Stage 7 is the finished state, and the phase stays at the 18 that stage 6 ended with. A further
// NextStep must leave stage, phase and count alone; only Reset leads out of it.
TEST(DriverTest, FinishedSolverDoesNothingAndResetStartsOver) {
  CCube cube = testcubes::After("3 1'");
  CSolver solver(&cube);
  // The cap of 500 steps turns a solver that never ends into a failed ASSERT below instead of a
  // hanging test.
  for (int i = 0; i < 500 && !solver.Finished(); ++i) PlayMoves(cube, solver.NextStep());
  ASSERT_TRUE(solver.Finished());
  const int turns = solver.TurnCount();
  EXPECT_GT(turns, 0);
  EXPECT_EQ(solver.Stage(), 7);
  EXPECT_EQ(solver.Phase(), 18);

  EXPECT_TRUE(solver.NextStep().empty());
  EXPECT_EQ(solver.TurnCount(), turns);
  EXPECT_EQ(solver.Stage(), 7);
  EXPECT_EQ(solver.Phase(), 18);
  EXPECT_TRUE(solver.Finished());

  // Turning the cube first gives Reset a position that is not solved. It must clear only the
  // solver's own state, keeping the same cube pointer and leaving the stickers as they are.
  cube.TurnFace(2, true);
  const CCube before = cube;
  solver.Reset();
  EXPECT_EQ(solver.Stage(), 0);
  EXPECT_EQ(solver.Phase(), 0);
  EXPECT_FALSE(solver.Finished());
  EXPECT_EQ(solver.TurnCount(), 0);
  EXPECT_EQ(solver.Cube(), &cube);
  EXPECT_TRUE(cube == before);
}

// Rows where several cases are present, a search that finds a case, and phases no
// table lists; with the case each row found and the formula it chose.
TEST(DriverTest, SingleSteps) {
  struct Row {
    const char* name;
    const char* moves;   // from the solved cube
    // Entries left out of a row are zero-filled, so a missing write has face 0 and is skipped.
    int stickers[2][3];  // (face, sticker, colour) written afterwards; face 0 = none
    int stage, phase;    // before the step
    int stageAfter, phaseAfter;
    const char* emitted;
    // The two differ when a step finds without playing or plays without a case: the stage 2 search
    // at phase 10 finds case 1 and emits nothing (1, 0), while an alignment turn in stage 6 has no
    // case but plays formula 3 (0, 3).
    int caseFound, formula;  // the step's choice
  };
  const Row rows[] = {
      // (2,2) = 2, (6,8) = 1 gives case 1, (2,6) = 1 case 9: the lower wins.
      {"cases 1 and 9", "", {{6, 8, 1}, {2, 6, 1}}, 0, 0, 0, 1, "2 2", 1, 1},
      // After 2: middle-edge cases 1, 9, 10; at phase 12 the first unsolved slot wins.
      {"cases 9 and 10 at phase 12", "2", {}, 2, 12, 2, 13, "6 3 6' 3' 6' 2' 6 2", 9, 9},
      {"insertion first at phase 0", "2", {}, 2, 0, 2, 1, "6' 5' 6 5 6 2 6' 2'", 1, 1},
      {"stage 2 search finds an insertion", "2", {}, 2, 10, 2, 0, "", 1, 0},
      {"stage 0 search finds a case", "2", {}, 0, 26, 0, 0, "", 0, 0},
      {"stage 1 search finds a case", "2", {}, 1, 27, 1, 0, "", 0, 0},
      {"stage 0 search goes on", "", {}, 0, 26, 0, 27, "6", 25, 25},
      {"after a formula", "2", {}, 1, 14, 1, 0, "", 0, 0},
      {"stage 3 nothing to do", "", {}, 3, 0, 3, 8, "", 0, 0},
      {"stage 4 case 6 at phase 7", "6'", {}, 4, 7, 4, 8, "6 3' 6 6 3 6 3' 6 3", 6, 6},
      {"stage 5 second corner", "6'", {}, 5, 4, 5, 6, "5' 4' 3' 4 5 4' 3 4", 5, 5},
      {"stage 6 twist 2", "", {{2, 3, 6}}, 6, 8, 6, 10, "3 2' 3' 2 3 2' 3' 2", 2, 2},
      // Face 6 out of line: the alignment turns, at most three times, then the stage ends anyway.
      {"stage 6 alignment from 15", "6", {}, 6, 15, 6, 16, "6'", 0, 3},
      {"stage 6 alignment from 16", "6", {}, 6, 16, 6, 17, "6'", 0, 3},
      {"stage 6 last alignment", "6", {}, 6, 17, 6, 18, "6'", 0, 3},
      {"stage 6 aligned at 13", "", {}, 6, 13, 6, 18, "", 3, 0},
      {"stage 6 aligned at 16", "", {}, 6, 16, 6, 18, "", 3, 0},
      {"stage 6 aligned at 17", "", {}, 6, 17, 6, 18, "", 3, 0},
      {"stage 6 ends", "6", {}, 6, 18, 7, 18, "", 0, 0},
      {"unlisted phase of stage 3", "", {}, 3, 9, 3, 9, "", 0, 0},
      {"unlisted phase of stage 0", "", {}, 0, 29, 0, 29, "", 0, 0},
      {"stage outside 0..7", "", {}, 8, 0, 8, 0, "", 0, 0},
      {"negative stage", "", {}, -1, 0, -1, 0, "", 0, 0},
  };
  for (const Row& r : rows) {
    CCube cube = testcubes::After(r.moves);
    for (const auto& s : r.stickers) {
      if (s[0] != 0) testcubes::SetSticker(cube, s[0], s[1], s[2]);
    }
    const CCube before = cube;
    CSolver solver(&cube);
    // Puts the solver straight at the row's stage and phase without the steps leading there, which
    // is how even stage 8 or -1 can be tried.
    CSolverProbe::Place(solver, r.stage, r.phase);
    const MoveList moves = solver.NextStep();
    EXPECT_EQ(FormatMoves(moves), r.emitted) << r.name;
    EXPECT_EQ(solver.Stage(), r.stageAfter) << r.name;
    EXPECT_EQ(solver.Phase(), r.phaseAfter) << r.name;
    // The solver is new for each row, so its count is this one step's turns.
    EXPECT_EQ(solver.TurnCount(), static_cast<int>(moves.size())) << r.name;
    EXPECT_EQ(solver.Finished(), r.stageAfter == 7) << r.name;
    EXPECT_EQ(solver.LastChoice().caseFound, r.caseFound) << r.name;
    EXPECT_EQ(solver.LastChoice().formula, r.formula) << r.name;
    // Formula 0 means nothing was played, so there is nothing to look up. Otherwise the step must
    // return the whole formula, taken from the stage before the step, since the step may change
    // it.
    if (r.formula != 0) {
      EXPECT_EQ(moves, Formula(r.stage, r.formula)) << r.name;
    }
    EXPECT_TRUE(cube == before) << r.name << ": the solver turned the cube";
  }
}

// The choice is the last step's alone: a step that does nothing, and Reset, clear it.
TEST(DriverTest, LastChoiceIsTheLastStepsOnly) {
  CCube cube = testcubes::Solved();
  CSolver solver(&cube);
  // Reads the solver anew at each call, as a pair that compares in one go.
  const auto choice = [&solver] {
    return std::pair(solver.LastChoice().caseFound, solver.LastChoice().formula);
  };
  EXPECT_EQ(choice(), std::pair(0, 0)) << "before any step";
  CSolverProbe::Place(solver, 0, 25);
  solver.NextStep();
  EXPECT_EQ(choice(), std::pair(25, 25)) << "a search turn";
  // The choice is still (25, 25) here, so the zeros below can only come from this step clearing
  // it.
  CSolverProbe::Place(solver, 3, 9);
  solver.NextStep();
  EXPECT_EQ(choice(), std::pair(0, 0)) << "a phase that no row lists";
  // A second search turn makes the choice non-zero again; without it the check after Reset would
  // pass on the zeros already there.
  CSolverProbe::Place(solver, 0, 25);
  solver.NextStep();
  solver.Reset();
  EXPECT_EQ(choice(), std::pair(0, 0)) << "after Reset";
}

// Random scrambles, seeded: every one ends solved within the bound table, and the
// solver's count equals the moves it returned.
TEST(DriverTest, RandomScramblesEndSolvedWithinTheBounds) {
  struct Batch {
    int count, minLength, maxLength;
  };
  const Batch batches[] = {{3000, 30, 49}, {300, 200, 200}};
  // Limits on turns, per group, next to the step limits in CStepBudget::kBounds. Longer formulas
  // can break these while the step counts stay the same.
  const int kMaxTurns[CStepBudget::kGroups] = {61, 78, 92, 127};
  int maxSteps[CStepBudget::kGroups] = {};
  int maxTurns[CStepBudget::kGroups] = {};
  int maxTotalSteps = 0;
  int maxTotalTurns = 0;
  // One generator feeds both batches, so changing the count or lengths of the first also changes
  // the scrambles of the second.
  std::mt19937 rng(1995);
  for (const Batch& batch : batches) {
    for (int i = 0; i < batch.count; ++i) {
      CCube cube = testcubes::Solved();
      // Both ends are included: 30 + rng() % 20 gives 30..49, and for 200..200 the remainder by 1
      // is 0.
      const int length = batch.minLength + static_cast<int>(rng() % (batch.maxLength - batch.minLength + 1));
      MoveList scramble;
      // Braced initialisers are evaluated left to right, so the face is drawn before the direction
      // and the seed gives the same scrambles with every compiler.
      for (int t = 0; t < length; ++t)
        scramble.push_back(Move{1 + static_cast<int>(rng() % 6), rng() % 2 == 0});
      PlayMoves(cube, scramble);
      // Turns alone cannot make a cube unreachable, so a failure here points at CheckReachable or
      // the turning, before the solver is involved.
      ASSERT_EQ(CheckReachable(cube), ReachRule::kReachable) << FormatMoves(scramble);

      const testcubes::Run run = testcubes::Assemble(cube);
      ASSERT_TRUE(run.finished && run.solved && !run.budgetTripped) << FormatMoves(scramble);
      ASSERT_EQ(run.turnCount, run.turns) << FormatMoves(scramble);
      for (int g = 0; g < CStepBudget::kGroups; ++g) {
        ASSERT_LE(run.groupSteps[g], CStepBudget::kBounds[g])
            << "group " << g << ": " << FormatMoves(scramble);
        ASSERT_LE(run.groupTurns[g], kMaxTurns[g]) << "group " << g << ": " << FormatMoves(scramble);
        maxSteps[g] = std::max(maxSteps[g], run.groupSteps[g]);
        maxTurns[g] = std::max(maxTurns[g], run.groupTurns[g]);
      }
      // Kept apart from the group maxima, which may come from different scrambles and so need not
      // add up to the longest whole assembly.
      maxTotalSteps = std::max(maxTotalSteps, run.steps);
      maxTotalTurns = std::max(maxTotalTurns, run.turns);
    }
  }
  // Printed for comparison with the limits, not checked; a failed ASSERT above leaves the test
  // before this line.
  std::cout << "most steps/turns per stage group:";
  for (int g = 0; g < CStepBudget::kGroups; ++g) std::cout << ' ' << maxSteps[g] << '/' << maxTurns[g];
  std::cout << "; whole assembly " << maxTotalSteps << '/' << maxTotalTurns << '\n';
}

}  // namespace
