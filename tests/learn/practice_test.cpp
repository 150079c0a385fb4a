// Practice: cases for every stage are what they claim (earlier stages done, that one
// not), and progress is judged by the stage's goal whatever the way to it.
#include "learn/practice.h"

#include <gtest/gtest.h>

#include "learn/lesson.h"
#include "model/cube.h"
#include "model/move.h"
#include "solver/plan.h"

namespace {

CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return cube;
}

TEST(Practice, CasesOfEveryStageHaveTheEarlierStagesDoneAndThatOneNot) {
  for (int stage = 0; stage <= 6; ++stage) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      const std::optional<CCube> cube = learn::MakeCase(stage, seed);
      ASSERT_TRUE(cube.has_value()) << stage << " " << seed;
      const learn::StageProgress p = learn::JudgeStage(*cube, stage);
      EXPECT_TRUE(p.earlierIntact) << stage << " " << seed;
      EXPECT_FALSE(p.complete) << stage << " " << seed;
      EXPECT_EQ(learn::FirstOpenStage(*cube), stage) << seed;
      // Reachable: the assembler plans it to the end.
      EXPECT_TRUE(PlanSolution(*cube).assembles);
      // The same seed, the same case.
      EXPECT_EQ(learn::MakeCase(stage, seed), cube);
    }
  }
  EXPECT_FALSE(learn::MakeCase(7, 1).has_value());
  EXPECT_FALSE(learn::MakeCase(-1, 1).has_value());
}

// The lesson's own turns complete each stage at its last step, and not before its
// pieces are all done.
TEST(Practice, TheLessonsTurnsCompleteEachStage) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const std::optional<CCube> start = learn::MakeCase(0, seed);
    ASSERT_TRUE(start);
    const learn::Lesson lesson = learn::MakeLesson(PlanSolution(*start));
    CCube cube = *start;
    for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
      const learn::LessonStep& step = lesson.steps[i];
      PlayMoves(cube, step.moves);
      const bool lastOfStage = i + 1 == lesson.steps.size() || lesson.steps[i + 1].stage != step.stage;
      if (lastOfStage) {
        EXPECT_TRUE(learn::JudgeStage(cube, step.stage).complete) << seed << " stage " << step.stage;
      }
    }
    EXPECT_EQ(learn::FirstOpenStage(cube), 7);
  }
}

TEST(Practice, AnotherCorrectWayCountsAndAWrongTurnDoesNot) {
  // R U R' U' takes a bottom corner and a middle edge out of an assembled cube; five
  // more of it (the formula has order six) put them back: not the lesson's formula,
  // but the goal holds.
  CCube cube = After("R U R' U'");
  EXPECT_EQ(learn::FirstOpenStage(cube), 1);
  EXPECT_EQ(learn::JudgeStage(cube, 1).done, 3);
  for (int i = 0; i < 5; ++i) PlayMoves(cube, ParseMoves("R U R' U'").moves);
  EXPECT_TRUE(learn::JudgeStage(cube, 1).complete);
  EXPECT_EQ(learn::FirstOpenStage(cube), 7);

  // A turn of the bottom breaks the cross: the earlier stage is no longer intact for
  // any later stage, and the cross itself counts no piece done.
  const CCube broken = After("D");
  EXPECT_FALSE(learn::JudgeStage(broken, 2).earlierIntact);
  EXPECT_EQ(learn::JudgeStage(broken, 0).done, 0);
  EXPECT_EQ(learn::FirstOpenStage(broken), 0);
  // A turn of the top leaves the first layers whole and the top cross still up, but
  // the top edges out of their places.
  const CCube top = After("U");
  EXPECT_TRUE(learn::JudgeStage(top, 3).complete);
  EXPECT_FALSE(learn::JudgeStage(top, 4).complete);
  EXPECT_EQ(learn::FirstOpenStage(top), 4);
}

}  // namespace
