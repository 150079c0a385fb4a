// What the learner sees at a marker, against the plan and the stickers of the cube.
#include "learn/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "learn/explain.h"
#include "learn/lesson.h"
#include "learn/practice.h"
#include "learn/timeline.h"
#include "model/cube.h"
#include "model/move.h"
#include "run/shuffle.h"
#include "solver/plan.h"
#include "tests/learn/pieces_by_stickers.h"

namespace {

// Every marker of seeded plans: the cube and the next turn are the plan's, the stage,
// the words and the homes are those of the formula holding the next turn, and the
// focus stays on the pieces the step named at the formula's start.
TEST(LearnFrame, EveryMarkerOfSeededPlans) {
  int followed = 0;
  for (const std::int64_t seed : {1, 77, 12345}) {
    CCube start;
    PlayMoves(start, ShuffleMoves(seed));
    const SolutionPlan plan = PlanSolution(start);
    ASSERT_TRUE(plan.assembles) << seed;
    const std::vector<StepExplanation> words = ExplainPlan(plan);
    CTimeline timeline(plan);
    CCube cube = plan.start;
    for (int turn = 0; turn <= plan.turns; ++turn) {
      timeline.MoveTo(turn);
      const learn::LearnFrame frame = learn::FrameAt(timeline, words);
      SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turn));
      EXPECT_TRUE(frame.cube == cube);
      if (turn == plan.turns) {
        EXPECT_FALSE(frame.next.has_value());
        EXPECT_EQ(frame.stage, 7);
        EXPECT_EQ(frame.step, -1);
        EXPECT_FALSE(frame.mask.On());
        break;
      }
      // The step whose turns hold this one.
      std::size_t step = 0;
      while (!(turn >= plan.steps[step].firstTurn &&
               turn < plan.steps[step].firstTurn + static_cast<int>(plan.steps[step].moves.size())))
        ++step;
      const PlanStep& s = plan.steps[step];
      const Move next = *std::next(s.moves.begin(), turn - s.firstTurn);
      ASSERT_TRUE(frame.next.has_value());
      EXPECT_EQ(frame.next->face, next.face);
      EXPECT_EQ(frame.next->dir, next.dir);
      EXPECT_EQ(frame.step, static_cast<int>(step));
      EXPECT_EQ(frame.stage, s.stage);
      EXPECT_EQ(frame.mask.stage, s.stage);
      EXPECT_EQ(frame.words.text, words[step].text);
      const std::uint32_t named = learn::PlaceBits(words[step].focus);
      const std::uint32_t want = PiecesNowAt(CubeAtTurn(plan, s.firstTurn), named, cube);
      EXPECT_EQ(frame.mask.focus, want);
      EXPECT_EQ(frame.mask.homes, words[step].piece ? learn::PlaceBit(*words[step].piece) : 0u);
      followed += want != named ? 1 : 0;
      cube.TurnFace(next.face, next.dir);
    }
  }
  // Some pieces in focus did move inside their formula.
  EXPECT_GT(followed, 0);
}

// A stage is said to be over exactly where the lesson's turns cross from it into the
// next stage, or end: once a stage, and there the cube shows it done.
TEST(LearnFrame, StageEndsWhereTheLessonLeavesIt) {
  for (const std::int64_t seed : {3, 4242}) {
    CCube start;
    PlayMoves(start, ShuffleMoves(seed));
    const learn::LessonTrack track = learn::TrackOf(PlanSolution(start), false);
    ASSERT_FALSE(track.outro.empty());
    const SolutionPlan& plan = track.plan;
    // The stage of each turn.
    std::vector<int> stageOf;
    for (const PlanStep& step : plan.steps)
      for (std::size_t i = 0; i < step.moves.size(); ++i) stageOf.push_back(step.stage);
    ASSERT_EQ(static_cast<int>(stageOf.size()), plan.turns);
    CTimeline timeline(plan);
    std::vector<int> ended;
    for (int turn = 0; turn <= plan.turns; ++turn) {
      timeline.MoveTo(turn);
      const learn::LearnFrame frame = learn::FrameAt(timeline, track.words);
      SCOPED_TRACE("seed " + std::to_string(seed) + " turn " + std::to_string(turn));
      const auto at = static_cast<std::size_t>(turn);
      const bool crossing = turn > 0 && (turn == plan.turns || stageOf[at] != stageOf[at - 1]);
      if (!crossing) {
        EXPECT_EQ(frame.endedStage, -1);
        continue;
      }
      EXPECT_EQ(frame.endedStage, stageOf[at - 1]);
      EXPECT_GT(learn::FirstOpenStage(frame.cube), frame.endedStage);
      ended.push_back(frame.endedStage);
    }
    // Every stage that has turns, in order, each once; the last one ends the cube.
    std::vector<int> stages = stageOf;
    stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    EXPECT_EQ(ended, stages);
    EXPECT_EQ(ended.back(), 6);
  }
}

}  // namespace
