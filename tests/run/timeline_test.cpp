// The plan as a timeline: the marker's jumps land on formula and stage starts, and the
// cube at any marker is the plan's start after exactly that many of its turns.
#include "learn/timeline.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"

namespace {

// The same number gives the same cube, so a seed named in a failure can be replayed.
CCube Shuffled(std::int64_t seconds) {
  CCube cube;
  PlayMoves(cube, ShuffleMoves(seconds));
  return cube;
}

// The plan's turns, read straight from its steps.
std::vector<Move> PlanMoves(const SolutionPlan& plan) {
  std::vector<Move> moves;
  for (const PlanStep& step : plan.steps) moves.insert(moves.end(), step.moves.begin(), step.moves.end());
  return moves;
}

// The slow but independent reference for the timeline: it replays from the plan's start on every
// call. turns must lie between 0 and the plan's number of turns, as the index is not checked.
CCube Prefix(const SolutionPlan& plan, int turns) {
  CCube cube = plan.start;
  const std::vector<Move> moves = PlanMoves(plan);
  for (int i = 0; i < turns; ++i)
    cube.TurnFace(moves[static_cast<std::size_t>(i)].face, moves[static_cast<std::size_t>(i)].dir);
  return cube;
}

TEST(Timeline, JumpsInAnyOrderShowThePlansPrefix) {
  std::mt19937 random(7);
  for (std::int64_t seed = 1; seed <= 40; ++seed) {
    CTimeline timeline(PlanSolution(Shuffled(seed * 1009)));
    ASSERT_GT(timeline.Turns(), 0);
    EXPECT_TRUE(IsSolvedCube(timeline.CubeAt(timeline.Turns())));
    EXPECT_EQ(timeline.CubeAt(0), timeline.Plan().start);
    for (int k = 0; k < 10; ++k) {
      // Reaches three turns past either end to test the clamping: with 100 turns, a jump to 102
      // must stop at 100 and one to -2 at 0.
      const int turn = std::uniform_int_distribution<int>(-3, timeline.Turns() + 3)(random);
      timeline.MoveTo(turn);
      const int at = std::clamp(turn, 0, timeline.Turns());
      // Fatal on a mismatch, because the checks below take at as the marker's true place.
      ASSERT_EQ(timeline.Marker(), at);
      EXPECT_EQ(timeline.Cube(), Prefix(timeline.Plan(), at)) << "seed " << seed << " turn " << at;
      // Forward one turn is the next move on the cube; back one is the last move undone.
      if (const auto next = timeline.NextMove()) {
        CCube forward = timeline.Cube();
        forward.TurnFace(next->face, next->dir);
        EXPECT_EQ(forward, timeline.CubeAt(at + 1));
      }
      if (const auto last = timeline.LastMove()) {
        CCube back = timeline.Cube();
        // The same face turned the opposite way undoes the move.
        back.TurnFace(last->face, !last->dir);
        EXPECT_EQ(back, timeline.CubeAt(at - 1));
      }
    }
  }
}

// The keys' jumps, against the formula and stage starts read from the plan's steps.
TEST(Timeline, FormulaAndStageJumpsLandOnTheirStarts) {
  for (std::int64_t seed = 1; seed <= 20; ++seed) {
    CTimeline timeline(PlanSolution(Shuffled(seed * 31)));
    std::set<int> formulaStarts;
    std::set<int> stageStarts;
    // No stage has this number, so the first step with turns always opens a stage.
    int lastStage = -1;
    for (const PlanStep& step : timeline.Plan().steps) {
      // A step without turns starts nothing the marker could land on. It also leaves lastStage
      // alone, so a stage that opens with an empty step starts at its first step that has turns.
      if (step.moves.empty()) continue;
      formulaStarts.insert(step.firstTurn);
      if (step.stage != lastStage) stageStarts.insert(step.firstTurn);
      lastStage = step.stage;
    }
    for (int turn = 0; turn <= timeline.Turns(); ++turn) {
      timeline.MoveTo(turn);
      // Both jumps are strict, so a marker standing on a start leaves it. With starts 0, 4 and 9,
      // marker 4 goes on to 9 and back to 0, while marker 6 goes on to 9 and back to 4. Past the
      // last start the jump goes to the end of the plan.
      const auto next = formulaStarts.upper_bound(turn);
      EXPECT_EQ(timeline.NextFormulaStart(), next == formulaStarts.end() ? timeline.Turns() : *next);
      const auto previous = formulaStarts.lower_bound(turn);
      EXPECT_EQ(timeline.PreviousFormulaStart(),
                previous == formulaStarts.begin() ? 0 : *std::prev(previous));
      const auto nextStage = stageStarts.upper_bound(turn);
      EXPECT_EQ(timeline.NextStageStart(), nextStage == stageStarts.end() ? timeline.Turns() : *nextStage);
      const auto previousStage = stageStarts.lower_bound(turn);
      EXPECT_EQ(timeline.PreviousStageStart(),
                previousStage == stageStarts.begin() ? 0 : *std::prev(previousStage));

      // The formula at the marker holds the next turn (the last formula at the end).
      const int f = timeline.FormulaAtMarker();
      // Must stop the test on -1, which the cast below would turn into a huge index.
      ASSERT_GE(f, 0);
      const CTimeline::Formula& formula = timeline.Formulas()[static_cast<std::size_t>(f)];
      // A formula covers its first turn up to but not including End. The marker at the very end
      // lies in no such range, so it is checked on its own.
      if (turn < timeline.Turns()) {
        EXPECT_LE(formula.first, turn);
        EXPECT_LT(turn, formula.End());
      } else {
        EXPECT_EQ(formula.End(), timeline.Turns());
      }
      EXPECT_EQ(timeline.StageAtMarker(), formula.stage);
    }
  }
}

TEST(Timeline, StagesCoverTheTimelineInOrder) {
  CTimeline timeline(PlanSolution(Shuffled(4242)));
  int end = 0;
  int formulas = 0;
  for (int s = 0; s < 7; ++s) {
    const CTimeline::Stage& stage = timeline.StageInfo(s);
    // Each stage must begin where the one before ended, which rules out gaps and overlaps; a stage
    // without turns has length 0 and leaves end where it was.
    EXPECT_EQ(stage.first, end) << "stage " << s;
    end = stage.first + stage.length;
    formulas += stage.formulas;
    int numbered = 0;
    for (std::size_t i = 0; i < timeline.Formulas().size(); ++i) {
      if (timeline.Formulas()[i].stage != s) continue;
      // Numbers start at 1 in each stage and follow the order of the formula list.
      EXPECT_EQ(timeline.FormulaNumberInStage(static_cast<int>(i)), ++numbered);
    }
    EXPECT_EQ(numbered, stage.formulas);
  }
  EXPECT_EQ(end, timeline.Turns());
  // The stages' counts must add up to the whole list, so no formula may belong to a stage outside
  // 0 to 6.
  EXPECT_EQ(formulas, static_cast<int>(timeline.Formulas().size()));
}

TEST(Timeline, AnAssembledCubeHasNothingToStepThrough) {
  CTimeline timeline(PlanSolution(CCube()));
  EXPECT_TRUE(timeline.Plan().alreadyAssembled);
  EXPECT_EQ(timeline.Turns(), 0);
  // With no formulas there is no index to give, so -1 stands for none; callers must check it
  // before indexing.
  EXPECT_EQ(timeline.FormulaAtMarker(), -1);
  EXPECT_FALSE(timeline.NextMove().has_value());
  EXPECT_FALSE(timeline.LastMove().has_value());
  EXPECT_EQ(timeline.NextFormulaStart(), 0);
  EXPECT_EQ(timeline.PreviousStageStart(), 0);
  // The only valid place is 0, so a jump to 5 is clamped back to it.
  timeline.MoveTo(5);
  EXPECT_EQ(timeline.Marker(), 0);
}

}  // namespace
