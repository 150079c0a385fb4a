// The user's own changes to the cube: turns by hand, typed sequences, whole
// arrangements, and undo and redo over all of them and over the runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "model/facelets.h"
#include "run/shuffle.h"
#include "run_test_support.h"

namespace {

MoveList Moves(const char* text) {
  const ParseResult parsed = ParseMoves(text);
  EXPECT_TRUE(parsed.ok) << text;
  return parsed.moves;
}

CCube After(const char* moves) {
  CCube cube;
  PlayMoves(cube, Moves(moves));
  return cube;
}

class OwnCubeTest : public RunTest {
 protected:
  std::string Facelets() {
    std::lock_guard lock(ctl.CubeMutex());
    return FormatFacelets(ctl.Cube());
  }
  bool LogEndsWith(const std::string& tail) { return ctl.LogText().ends_with(tail); }
};

TEST_F(OwnCubeTest, TurnByHandIsLoggedPlayedAndResetsTheAssembler) {
  SmallStep();  // the assembler has begun: header written, new run cleared
  ASSERT_FALSE(ctl.NewRun());
  window.ClearTurns();
  CCube expected = ctl.Cube();
  expected.TurnFace(3, false);
  ctl.OnTurn(3, false);
  EXPECT_EQ(Facelets(), FormatFacelets(expected));
  EXPECT_TRUE(LogEndsWith("Вручную: 3' \r\n"));
  ASSERT_EQ(window.TurnCount(), 1);
  EXPECT_EQ(window.Turns()[0].move, (Move{3, false}));
  EXPECT_EQ(window.Turns()[0].delayMs, ctl.Delay());
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Step(), 1);
  EXPECT_TRUE(window.State().canUndo);
  // The next step starts a new assembly from the turned cube.
  SmallStep();
  EXPECT_NE(ctl.LogText().find("Вручную: 3' \r\nАвтомат #1:\r\n"), std::string::npos) << ctl.LogText();
}

TEST_F(OwnCubeTest, TurnByHandOutsideTheFacesDoesNothing) {
  for (int face : {0, 7, -1}) ctl.OnTurn(face, true);
  EXPECT_EQ(ctl.LogText(), "");
  EXPECT_FALSE(ctl.CanUndo());
  EXPECT_EQ(window.TurnCount(), 0);
}

TEST_F(OwnCubeTest, TypedSequenceIsOneLineAtThePace) {
  ctl.OnDelay(300);
  ctl.OnPlayMoves(Moves("RUR'U'"));
  Finish();
  EXPECT_EQ(Facelets(), FormatFacelets(After("R U R' U'")));
  EXPECT_EQ(ctl.LogText(), "Ходы: 3 6 3' 6' \r\n");
  EXPECT_EQ(clock.Sleeps(), (std::vector<int>{300, 300, 300, 300}));
  EXPECT_EQ(window.TurnMoves(), Moves("3 6 3' 6'"));
  EXPECT_EQ(window.State().kind, RunKind::kIdle);
  // One entry for the whole sequence.
  ctl.OnUndo();
  EXPECT_EQ(Facelets(), FormatFacelets(CCube()));
  EXPECT_FALSE(ctl.CanUndo());
}

TEST_F(OwnCubeTest, TypedSequenceLocksTheCommandsWhileItPlays) {
  clock.HoldAt(2);
  ctl.OnPlayMoves(Moves("R U F"));
  ASSERT_TRUE(clock.WaitHeld());
  const RunState during = window.State();
  EXPECT_EQ(during.kind, RunKind::kMoves);
  EXPECT_EQ(during.commands, RunCommands::During(RunKind::kMoves));
  EXPECT_FALSE(during.commands.edit || during.commands.file || during.commands.pause);
  // A turn by hand, undo or another sequence meanwhile change nothing.
  ctl.OnTurn(1, true);
  ctl.OnUndo();
  ctl.OnPlayMoves(Moves("D"));
  clock.Release();
  Finish();
  EXPECT_EQ(Facelets(), FormatFacelets(After("R U F")));
  EXPECT_EQ(ctl.LogText(), "Ходы: 3 6 2 \r\n");
}

TEST_F(OwnCubeTest, StoppedSequenceEndsAfterTheTurnInHand) {
  clock.HoldAt(2);  // the pause after the second turn
  ctl.OnPlayMoves(Moves("R U F D"));
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnStopRun();
  Finish();
  EXPECT_TRUE(clock.HeldEndedByStop()) << "the pause was not cut short";
  EXPECT_EQ(Facelets(), FormatFacelets(After("R U")));
  EXPECT_EQ(ctl.LogText(), "Ходы: 3 6 \r\nОстановлено.\r\n");
  EXPECT_EQ(window.State().kind, RunKind::kIdle);
  EXPECT_TRUE(window.State().commands.edit);
  // The next sequence plays in full: the stop was for that one only.
  ctl.OnPlayMoves(Moves("B"));
  Finish();
  EXPECT_TRUE(LogEndsWith("Ходы: 4 \r\n"));
  // Stopping with nothing running is harmless.
  ctl.OnStopRun();
  EXPECT_EQ(window.State().kind, RunKind::kIdle);
}

// The user's stop ends an automatic run or a big step after the turn in progress, in
// the middle of a formula: the cube stays as the played turns left it, the line is
// closed and "Остановлено." written, every command is available again, and the next
// run starts the assembler afresh and still assembles the cube.
TEST_F(OwnCubeTest, StopEndsAnAutomaticRunOrABigStepAfterTheTurnInHand) {
  for (const StepCommand& command : {kStepCommands[1], kStepCommands[2]}) {
    ctl.OnNew();
    Scramble("2 3 6' 1");
    const std::string start = Facelets();
    const std::size_t boxes = window.Messages().size();
    window.ClearTurns();
    clock.HoldAt(2);  // the pause after the formula's second turn
    (ctl.*command.command)();
    ASSERT_TRUE(clock.WaitHeld()) << command.name;
    ctl.OnStopRun();
    Finish();
    EXPECT_TRUE(clock.HeldEndedByStop()) << command.name;
    CCube expected;
    {
      std::lock_guard lock(ctl.CubeMutex());
      expected = ctl.Cube();
    }
    EXPECT_EQ(window.TurnCount(), 2) << command.name;
    EXPECT_TRUE(LogEndsWith("Автомат #1:\r\nШаг 1: " + MoveText(window.Turns()[0].move) + " " +
                            MoveText(window.Turns()[1].move) + " \r\nОстановлено.\r\n"))
        << command.name << ": " << ctl.LogText();
    EXPECT_EQ(window.State().kind, RunKind::kIdle);
    EXPECT_EQ(window.State().commands, RunCommands::During(RunKind::kIdle));
    EXPECT_TRUE(ctl.NewRun());
    EXPECT_EQ(ctl.Step(), 1);
    EXPECT_EQ(window.Messages().size(), boxes) << "no completion, no abort";

    ctl.OnAuto();
    Finish();
    EXPECT_TRUE(IsSolvedCube(ctl.Cube())) << command.name;
    EXPECT_TRUE(LogEndsWith(" поворот(ов).\r\n")) << ctl.LogText();
    // The stopped run was one entry: two undos back past the assembly and the stop.
    ctl.OnUndo();
    EXPECT_EQ(Facelets(), FormatFacelets(expected)) << command.name;
    ctl.OnUndo();
    EXPECT_EQ(Facelets(), start) << command.name;
    window.ClearCalls();
  }
}

// An automatic run held by the pause flag stops at once.
TEST_F(OwnCubeTest, StopEndsAnAutomaticRunHeldByThePause) {
  Scramble("2 3 6' 1");
  const std::string start = Facelets();
  ctl.OnPause();
  ctl.OnAuto();
  ASSERT_TRUE(WaitUntil([this] { return ctl.IsPauseWaiting(); }));
  ctl.OnStopRun();
  Finish();
  EXPECT_EQ(ctl.LogText(), "Автомат #1:\r\nОстановлено.\r\n");
  EXPECT_EQ(Facelets(), start);
  EXPECT_EQ(window.State().kind, RunKind::kIdle);
  EXPECT_TRUE(ctl.Paused()) << "the pause flag is the user's and stays";
}

// A small step is one formula and a shuffle one command: neither is cut short.
TEST_F(OwnCubeTest, StopDoesNotCutASmallStepOrAShuffle) {
  Scramble("2 3 6' 1");
  clock.HoldAt(1);
  ctl.OnSmallStep();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnStopRun();
  clock.Release();
  Finish();
  EXPECT_EQ(Lines(ctl.LogText()).size(), 3u) << ctl.LogText();
  EXPECT_FALSE(LogEndsWith("Остановлено.\r\n"));
  EXPECT_GT(window.TurnCount(), 1);

  window.ClearTurns();
  clock.HoldAt(1);
  ctl.OnShuffle();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnStopRun();
  clock.Release();
  Finish();
  EXPECT_TRUE(LogEndsWith("Перемешан.\r\n"));
  EXPECT_EQ(window.TurnCount(), static_cast<int>(ShuffleMoves(clock.CalendarSeconds()).size()));
}

TEST_F(OwnCubeTest, SetCubeIsLikeOpen) {
  const CCube wanted = After("R U2 F'");
  SmallStep();
  ctl.OnSetCube(wanted, LogNote::kPainted);
  EXPECT_EQ(Facelets(), FormatFacelets(wanted));
  EXPECT_TRUE(LogEndsWith("Раскрашен.\r\n"));
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(window.Ops().back(), "LogAdded");
  EXPECT_TRUE(ctl.CanUndo());
}

// A whole new arrangement starts a new assembly (the next step writes "Автомат #1:"),
// but only the user's own arrangements, the painter's and a pasted string's, number
// its steps from 1 again; New, Open and the kept cube taken at start-up go on with
// the number the last run reached.
struct Arrangement {
  const char* name;
  std::function<void(CRunControl&, const std::string& file)> take;
  int firstStep;
};
void PrintTo(const Arrangement& a, std::ostream* os) {
  *os << a.name;
}
const Arrangement kArrangements[] = {
    {"painter", [](CRunControl& c, const std::string&) { c.OnSetCube(CCube(), LogNote::kPainted); }, 1},
    {"paste", [](CRunControl& c, const std::string&) { c.OnSetCube(CCube(), LogNote::kPasted); }, 1},
    {"new", [](CRunControl& c, const std::string&) { c.OnNew(); }, 4},
    {"open", [](CRunControl& c, const std::string& file) { EXPECT_TRUE(c.OnOpen(file)); }, 4},
    {"kept cube", [](CRunControl& c, const std::string& file) { EXPECT_TRUE(c.RestoreFile(file)); }, 4},
};

class NewArrangement : public OwnCubeTest, public ::testing::WithParamInterface<Arrangement> {};

TEST_P(NewArrangement, NumbersTheNextStep) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("mirvalda-arrangement-" + std::to_string(::getpid()) + ".zlt"))
          .string();
  ASSERT_TRUE(SaveCubeFile(file, CCube()));
  // Three steps of the solved cube's first stage: the next would be step 4.
  for (int i = 0; i < 3; ++i) SmallStep();
  ASSERT_EQ(ctl.Step(), 4);
  GetParam().take(ctl, file);
  std::filesystem::remove(file);
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Step(), GetParam().firstStep);
  const std::size_t before = ctl.LogText().size();
  SmallStep();
  const std::vector<std::string> lines = Lines(ctl.LogText().substr(before));
  ASSERT_GE(lines.size(), 2u) << ctl.LogText();
  EXPECT_EQ(lines[0], "Автомат #1:");
  EXPECT_EQ(lines[1].rfind("Шаг " + std::to_string(GetParam().firstStep) + ": ", 0), 0u) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Changes, NewArrangement, ::testing::ValuesIn(kArrangements),
                         [](const ::testing::TestParamInfo<Arrangement>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// Undo and redo over an automatic run: the run is one entry, so one undo goes back
// to the scrambled cube, and the same run can be watched again.
TEST_F(OwnCubeTest, UndoAndRedoAcrossAnAutomaticRun) {
  const CCube scrambled = After("2 6' 3 1 4 4 5' 6 2' 3");
  ctl.OnSetCube(scrambled, LogNote::kPainted);
  ctl.OnAuto();
  Finish();
  ASSERT_TRUE(IsSolvedCube(ctl.Cube()));
  const std::string firstRun = ctl.LogText();
  const std::size_t runStart = firstRun.find("Автомат #1:");
  ASSERT_NE(runStart, std::string::npos);
  const MoveList firstTurns = window.TurnMoves();
  ASSERT_FALSE(firstTurns.empty());
  EXPECT_TRUE(window.State().canUndo);
  EXPECT_FALSE(window.State().canRedo);

  ctl.OnUndo();
  EXPECT_EQ(Facelets(), FormatFacelets(scrambled));
  EXPECT_TRUE(LogEndsWith(" поворот(ов).\r\nОтменено.\r\n"));
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Step(), 1);
  EXPECT_TRUE(window.State().canUndo);  // the arrangement put on before
  EXPECT_TRUE(window.State().canRedo);
  EXPECT_EQ(window.State().stage, 0);
  EXPECT_FALSE(window.State().finished);

  ctl.OnRedo();
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
  EXPECT_TRUE(LogEndsWith("Отменено.\r\nВозвращено.\r\n"));
  EXPECT_FALSE(window.State().canRedo);

  // Back again, and the same run once more, at another pace: the same turns and
  // the same log as the first time.
  ctl.OnUndo();
  window.ClearTurns();
  const std::size_t before = ctl.LogText().size();
  ctl.OnDelay(500);
  ctl.OnAuto();
  Finish();
  EXPECT_EQ(window.TurnMoves(), firstTurns);
  EXPECT_EQ(ctl.LogText().substr(before), firstRun.substr(runStart));

  // Two undos: past the run and past the arrangement, to the solved start.
  ctl.OnUndo();
  ctl.OnUndo();
  EXPECT_EQ(Facelets(), FormatFacelets(CCube()));
  EXPECT_FALSE(ctl.CanUndo());
  ctl.OnUndo();  // nothing left: nothing happens, nothing is written
  EXPECT_TRUE(LogEndsWith("Отменено.\r\nОтменено.\r\n"));
  EXPECT_FALSE(LogEndsWith("Отменено.\r\nОтменено.\r\nОтменено.\r\n"));
}

TEST_F(OwnCubeTest, EachStepAndEachCommandIsOneEntry) {
  // New on the solved cube and a step that plays no turn change nothing: no entry.
  ctl.OnNew();
  EXPECT_FALSE(ctl.CanUndo());
  Scramble(kThreeTurnFirstBatch);
  const std::string start = Facelets();
  SmallStep();
  ASSERT_TRUE(ctl.CanUndo());
  const std::string afterFirst = Facelets();
  ASSERT_NE(afterFirst, start);
  ctl.OnBigStep();
  Finish();
  const std::string afterBig = Facelets();
  ctl.OnShuffle();
  Finish();
  ctl.OnNew();
  ctl.OnUndo();  // New
  EXPECT_NE(Facelets(), FormatFacelets(CCube()));
  ctl.OnUndo();  // Shuffle
  EXPECT_EQ(Facelets(), afterBig);
  ctl.OnUndo();  // big step
  EXPECT_EQ(Facelets(), afterFirst);
  ctl.OnUndo();  // small step
  EXPECT_EQ(Facelets(), start);
  EXPECT_FALSE(ctl.CanUndo());
  // A new change drops what could be redone.
  ASSERT_TRUE(ctl.CanRedo());
  ctl.OnTurn(2, true);
  EXPECT_FALSE(ctl.CanRedo());
}

TEST_F(OwnCubeTest, HistoryKeepsTheNewestEntries) {
  const int turns = static_cast<int>(CRunControl::kHistoryDepth) + 20;
  for (int i = 0; i < turns; ++i) ctl.OnTurn(1 + i % 6, true);
  int undone = 0;
  while (ctl.CanUndo()) {
    ctl.OnUndo();
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(CRunControl::kHistoryDepth));
  CCube expected;
  for (int i = 0; i < 20; ++i) expected.TurnFace(1 + i % 6, true);
  EXPECT_EQ(Facelets(), FormatFacelets(expected));
}

// A change that changes nothing (New on the solved cube) is no entry: what could be
// redone stays.
TEST_F(OwnCubeTest, ANoChangeKeepsRedo) {
  ctl.OnTurn(3, true);
  ctl.OnUndo();
  ASSERT_TRUE(ctl.CanRedo());
  ctl.OnNew();
  EXPECT_TRUE(ctl.CanRedo());
  ctl.OnRedo();
  EXPECT_EQ(Facelets(), FormatFacelets(After("3")));
}

}  // namespace
