// A practice attempt follows the learner's cube: turns on and back, progress by the
// stage's goal, the hints one level after another, and what the attempt comes to.
#include "learn/practice_session.h"

#include <gtest/gtest.h>

#include "learn/lesson.h"
#include "model/cube.h"
#include "model/move.h"
#include "solver/plan.h"

namespace {

using learn::PracticeSession;
using Change = PracticeSession::Change;

CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return cube;
}

// The learner's turns, one at a time, as the window passes them on.
void Play(PracticeSession& session, const MoveList& moves) {
  for (const Move& move : moves) {
    CCube cube = session.Cube();
    cube.TurnFace(move.face, move.dir);
    ASSERT_EQ(session.Follow(cube), Change::kTurn);
  }
}

// The lesson's steps of the stage on a cube.
std::vector<learn::LessonStep> StageSteps(const CCube& cube, int stage) {
  std::vector<learn::LessonStep> steps;
  for (const learn::LessonStep& step : learn::MakeLesson(PlanSolution(cube)).steps)
    if (step.stage == stage) steps.push_back(step);
  return steps;
}

// The lesson's own turns complete a case of every stage in exactly the lesson's count,
// and no hint is offered on the way.
TEST(PracticeSession, TheLessonsTurnsCompleteACaseOfEveryStage) {
  for (int stage = 0; stage <= 6; ++stage) {
    const CCube start = *learn::MakeCase(stage, 7 + static_cast<std::uint64_t>(stage));
    PracticeSession session(start);
    ASSERT_EQ(session.Stage(), stage);
    EXPECT_FALSE(session.Complete());
    const std::vector<learn::LessonStep> steps = StageSteps(start, stage);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(session.CaseFormula(), steps.front().formula) << stage;
    for (const learn::LessonStep& step : steps) {
      Play(session, step.moves);
      EXPECT_FALSE(session.Stuck()) << stage;
    }
    EXPECT_TRUE(session.Complete()) << stage;
    EXPECT_EQ(session.Progress().done, 4) << stage;
    EXPECT_EQ(session.Turns(), session.LessonTurns()) << stage;
    const learn::PracticeOutcome outcome = session.Outcome(true, 42);
    EXPECT_EQ(outcome.stage, stage);
    EXPECT_EQ(outcome.formula, steps.front().formula);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.hints, 0);
    EXPECT_EQ(outcome.seconds, 42);
  }
}

// R U R' U' five more times puts back what it took out: not the lesson's way, but the
// stage's goal holds, and the piece counts as it comes home.
TEST(PracticeSession, AnotherCorrectWayCounts) {
  PracticeSession session(After("R U R' U'"));
  ASSERT_EQ(session.Stage(), 1);
  EXPECT_EQ(session.Progress().done, 3);
  MoveList way;
  for (int i = 0; i < 5; ++i)
    for (const Move& move : ParseMoves("R U R' U'").moves) way.push_back(move);
  std::vector<Move> lessonWay;
  for (const learn::LessonStep& step : StageSteps(session.Start(), 1))
    lessonWay.insert(lessonWay.end(), step.moves.begin(), step.moves.end());
  ASSERT_NE(lessonWay, std::vector<Move>(way.begin(), way.end()));
  Play(session, way);
  EXPECT_TRUE(session.Complete());
  EXPECT_EQ(session.Turns(), 20);
  EXPECT_GT(session.Turns(), session.LessonTurns());
}

// A bottom turn breaks the cross under a later stage; taking it back (undo) mends it
// and counts the turn off again.
TEST(PracticeSession, ABrokenEarlierStageAndATurnTakenBack) {
  const CCube start = *learn::MakeCase(2, 11);
  PracticeSession session(start);
  Play(session, ParseMoves("D").moves);
  EXPECT_FALSE(session.Progress().earlierIntact);
  EXPECT_FALSE(session.Complete());
  EXPECT_EQ(session.Turns(), 1);
  EXPECT_EQ(session.Follow(start, true), Change::kBack);
  EXPECT_TRUE(session.Progress().earlierIntact);
  EXPECT_EQ(session.Turns(), 0);
  EXPECT_EQ(session.Follow(start), Change::kNone);
  // The same cube reached by the learner's own D' is one more turn.
  Play(session, ParseMoves("D").moves);
  EXPECT_EQ(session.Follow(start), Change::kTurn);
  EXPECT_EQ(session.Turns(), 2);
  EXPECT_TRUE(session.Progress().earlierIntact);
  EXPECT_EQ(session.Follow(start, true), Change::kNone);
  session = PracticeSession(start);
  // Three turns at once (a typed sequence ahead of the window) are three turns; a cube
  // further off is another cube.
  CCube ahead = start;
  PlayMoves(ahead, ParseMoves("D R U").moves);
  EXPECT_EQ(session.Follow(ahead), Change::kTurn);
  EXPECT_EQ(session.Turns(), 3);
  EXPECT_EQ(session.Follow(After("F B F B F B")), Change::kOther);
}

// Turns that get nowhere: once there are as many as the lesson needs for the next
// piece, a hint is offered; not before.
TEST(PracticeSession, TurnsWithoutProgressOfferAHint) {
  const CCube start = *learn::MakeCase(1, 5);
  PracticeSession session(start);
  const int before = session.Progress().done;
  Play(session, ParseMoves("D").moves);
  EXPECT_FALSE(session.Stuck());
  int turns = 1;
  while (!session.Stuck() && turns < 60) {
    Play(session, ParseMoves(turns % 2 == 0 ? "D" : "B").moves);
    ++turns;
  }
  EXPECT_TRUE(session.Stuck());
  EXPECT_LT(turns, 60);
  EXPECT_FALSE(session.Progress().earlierIntact && session.Progress().done > before);
}

// The hints come one level after another, from the lesson of the cube as it is now;
// a piece done starts them again from the first.
TEST(PracticeSession, HintsOneLevelAfterAnother) {
  // The middle layer: each step is about one edge.
  const CCube start = *learn::MakeCase(2, 3);
  PracticeSession session(start);
  const learn::LessonStep first = StageSteps(start, 2).front();
  EXPECT_EQ(session.Hint().level, 0);
  EXPECT_EQ(session.Mask().focus, 0u);
  ASSERT_TRUE(session.AskHint());
  learn::PracticeHint hint = session.Hint();
  EXPECT_EQ(hint.level, 1);
  ASSERT_TRUE(first.at.has_value());
  EXPECT_EQ(hint.focus, std::vector<learn::Place>{*first.at});
  EXPECT_FALSE(hint.home.has_value());
  EXPECT_EQ(session.Mask().focus, learn::PlaceBit(*first.at));
  EXPECT_EQ(session.Mask().homes, 0u);
  ASSERT_TRUE(session.AskHint());
  hint = session.Hint();
  EXPECT_EQ(hint.home, first.piece);
  EXPECT_EQ(hint.front, first.front);
  EXPECT_EQ(session.Mask().homes, learn::PlaceBit(*first.piece));
  EXPECT_EQ(hint.formula, nullptr);
  ASSERT_TRUE(session.AskHint());
  hint = session.Hint();
  EXPECT_EQ(hint.formula, first.formula);
  EXPECT_EQ(hint.letters, learn::HeldLetters(first));
  EXPECT_EQ(hint.next, first.moves.front());
  EXPECT_FALSE(session.AskHint());
  EXPECT_EQ(session.HintsUsed(), 3);

  // One turn of the step: the formula's next turn is the one after it.
  Play(session, MoveList{first.moves.front()});
  const std::vector<learn::LessonStep> replanned = StageSteps(session.Cube(), 2);
  EXPECT_EQ(session.Hint().next, replanned.front().moves.front());

  // The rest of the step brings a piece home: the hints begin again.
  Play(session, MoveList(std::next(first.moves.begin()), first.moves.end()));
  EXPECT_GT(session.Progress().done, learn::JudgeStage(start, 2).done);
  EXPECT_EQ(session.Hint().level, 0);
  EXPECT_EQ(session.HintsUsed(), 3);
  EXPECT_EQ(session.Outcome(false, 9).hints, 3);
}

TEST(PracticeSession, AnAssembledCubeHasNothingToPractise) {
  PracticeSession session{CCube()};
  EXPECT_EQ(session.Stage(), 7);
  EXPECT_TRUE(session.Complete());
  EXPECT_FALSE(session.AskHint());
  EXPECT_FALSE(session.Mask().On());
}

}  // namespace
