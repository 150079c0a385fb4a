// Learn mode in the run control: positions of the plan shown without a trace, then
// one undo entry and one log line for the whole session; every other change ends it.
#include <gtest/gtest.h>

#include <vector>

#include "learn/timeline.h"
#include "run_test_support.h"
#include "solver/plan.h"

namespace {

class LearnTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Scramble("R U F' L2 D B'");
    start = ctl.Cube();
    timeline = CTimeline(PlanSolution(start));
    ctl.OnLearnBegin();
  }
  // The marker moved to `turn`, as the window does it.
  void Show(int turn) {
    timeline.MoveTo(turn);
    std::vector<Move> moves;
    for (int i = 0; i < timeline.Marker(); ++i) moves.push_back(timeline.MoveAt(i));
    ctl.OnLearnShow(timeline.Cube(), moves, std::nullopt);
  }
  std::string Learned(int turns) {
    LogRecord record = LogRecord::Learned({});
    for (int i = 0; i < turns; ++i) record.moves.push_back(timeline.MoveAt(i));
    return RenderLogRecord(record);
  }

  // A cube file of the solved cube, in a folder of the test's own.
  std::string SavedSolved() {
    const std::string path = ::testing::TempDir() + "learn_test_solved.zlt";
    EXPECT_TRUE(SaveCubeFile(path, CCube()));
    return path;
  }

  CCube start;
  CTimeline timeline;
};

TEST_F(LearnTest, PositionsLeaveNoTraceUntilTheSessionEnds) {
  ASSERT_TRUE(ctl.Learning());
  EXPECT_TRUE(window.State().learning);
  const std::string log = ctl.LogText();
  for (const int turn : {5, 40, 12}) {
    Show(turn);
    EXPECT_EQ(ctl.Cube(), timeline.CubeAt(turn));
    EXPECT_EQ(ctl.LogText(), log);
  }
  EXPECT_FALSE(ctl.CanUndo());
  ctl.OnLearnEnd();
  EXPECT_FALSE(window.State().learning);
  EXPECT_EQ(ctl.LogText(), log + Learned(12));
  EXPECT_EQ(ctl.Cube(), timeline.CubeAt(12)) << "the cube stays as the timeline showed it";
  EXPECT_TRUE(ctl.NewRun());
  ctl.OnUndo();
  EXPECT_EQ(ctl.Cube(), start) << "the cube before learn mode is one undo away";
}

TEST_F(LearnTest, BackAtTheStartNothingIsWritten) {
  Show(30);
  Show(0);
  const std::string log = ctl.LogText();
  ctl.OnLearnEnd();
  EXPECT_EQ(ctl.LogText(), log);
  EXPECT_FALSE(ctl.CanUndo());
}

// Any other change of the cube, and any run, ends the session first: its line comes
// before the change's own, and undo goes back through the session.
TEST_F(LearnTest, OtherCommandsEndTheSessionFirst) {
  struct Case {
    const char* name;
    std::function<void(CRunControl&)> command;
    const char* after;  // the change's own line
  };
  const Case cases[] = {
      {"turn", [](CRunControl& c) { c.OnTurn(3, true); }, "Вручную: 3 \r\n"},
      {"new", [](CRunControl& c) { c.OnNew(); }, "Инициализирован.\r\n"},
      {"open", [this](CRunControl& c) { c.OnOpen(SavedSolved()); }, "Файл загружен.\r\n"},
      {"typed moves", [](CRunControl& c) { c.OnPlayMoves(ParseMoves("R U").moves); }, "Ходы: 3 6 \r\n"},
      {"shuffle", [](CRunControl& c) { c.OnShuffle(); }, "Перемешан.\r\n"},
      {"set", [](CRunControl& c) { c.OnSetCube(CCube(), LogNote::kPasted); }, "Строка вставлена.\r\n"},
      {"small step", [](CRunControl& c) { c.OnSmallStep(); }, "Автомат #1:\r\n"},
      {"undo", [](CRunControl& c) { c.OnUndo(); }, "Отменено.\r\n"},
  };
  for (const Case& c : cases) {
    if (!ctl.Learning()) ctl.OnLearnBegin();
    Show(7);
    const CCube shown = ctl.Cube();
    const std::string log = ctl.LogText();
    c.command(ctl);
    Finish();
    EXPECT_FALSE(ctl.Learning()) << c.name;
    // New empties the log after the session's line.
    const std::string before = std::string(c.name) == "new" ? "" : log + Learned(7);
    EXPECT_TRUE(ctl.LogText().starts_with(before + c.after)) << c.name << ": " << ctl.LogText();
    if (std::string(c.name) == "undo") {
      EXPECT_EQ(ctl.Cube(), start) << "undo went back past the session";
    }
    // Ready for the next case: a fresh plan from whatever the cube is now.
    ctl.OnNew();
    Scramble("R U F' L2 D B'");
    start = ctl.Cube();
    timeline = CTimeline(PlanSolution(start));
  }
}

// Following along with a cube in hand: the same session, written as the turns the
// learner made with the repaint in its place, and one undo back past the repaint too.
TEST_F(LearnTest, AFollowedSessionWritesItsTurnsAndRepaints) {
  ctl.OnLearnEnd();
  ctl.OnLearnBegin(CRunControl::LearnKind::kFollow);
  Show(3);
  std::vector<Move> made;
  for (int i = 0; i < 3; ++i) made.push_back(timeline.MoveAt(i));
  // The learner's cube differs: repainted, and a new plan from it.
  CCube repainted = ctl.Cube();
  repainted.TurnFace(6, true);
  ctl.OnLearnRepaint(repainted);
  EXPECT_EQ(ctl.Cube(), repainted);
  EXPECT_TRUE(ctl.Learning());
  const CTimeline again(PlanSolution(repainted));
  made.push_back(again.MoveAt(0));
  ctl.OnLearnShow(again.CubeAt(1), made, again.MoveAt(0));
  const std::string log = ctl.LogText();
  ctl.OnLearnEnd();
  EXPECT_EQ(ctl.LogText(), log + RenderLogRecord(LogRecord::Followed(made, {3})));
  EXPECT_EQ(ctl.Cube(), again.CubeAt(1));
  ctl.OnUndo();
  EXPECT_EQ(ctl.Cube(), start);
}

// A repaint alone still changed the cube: it has its line and its undo entry.
TEST_F(LearnTest, AFollowedSessionWithOnlyARepaintIsWritten) {
  ctl.OnLearnEnd();
  ctl.OnLearnBegin(CRunControl::LearnKind::kFollow);
  CCube repainted = start;
  repainted.TurnFace(6, true);
  ctl.OnLearnRepaint(repainted);
  const std::string log = ctl.LogText();
  ctl.OnLearnEnd();
  EXPECT_EQ(ctl.LogText(), log + "Свой кубик: (перекрашен) \r\n");
  ctl.OnUndo();
  EXPECT_EQ(ctl.Cube(), start);
}

// Learn mode cannot repaint: its session shows positions of its plan only.
TEST_F(LearnTest, LearnModeTakesNoRepaint) {
  CCube repainted = start;
  repainted.TurnFace(6, true);
  ctl.OnLearnRepaint(repainted);
  EXPECT_EQ(ctl.Cube(), start);
}

}  // namespace
