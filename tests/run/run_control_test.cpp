// The commands, the workers and the log, driven through the recording window with
// time standing still.
#include <gtest/gtest.h>

#include "run_test_support.h"

namespace {

// The turns a shuffle started at `seconds` plays: one stream of draws, each the
// generator's output shifted right by one bit; the count first, then per turn its face
// and its direction.
MoveList ReferenceShuffle(std::int64_t seconds) {
  std::mt19937 gen(static_cast<std::mt19937::result_type>(seconds));
  const auto draw = [&gen] { return static_cast<int>(gen() >> 1); };
  MoveList moves;
  const int count = draw() % 20 + 30;
  for (int i = 0; i < count; ++i) {
    const int face = draw() % 6 + 1;
    moves.push_back(Move{face, draw() % 2 == 1});
  }
  return moves;
}

// The number of an automaton header "Автомат #N:", or -1.
int HeaderNumber(const std::string& line) {
  const std::string head = "Автомат #";
  if (!line.starts_with(head) || !line.ends_with(":")) return -1;
  const std::string digits = line.substr(head.size(), line.size() - head.size() - 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

// A step line "Шаг N: " followed by turns, each with its blank. Nothing when the line
// is anything else.
struct StepLine {
  int number;
  MoveList moves;
};
std::optional<StepLine> ParseStepLine(const std::string& line) {
  const std::string head = "Шаг ";
  const std::size_t colon = line.find(": ");
  if (!line.starts_with(head) || colon == std::string::npos || !line.ends_with(" ")) return std::nullopt;
  const std::string digits = line.substr(head.size(), colon - head.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const ParseResult moves = ParseMoves(line.substr(colon + 2));
  if (!moves.ok || moves.moves.empty()) return std::nullopt;
  // Exactly one blank after each turn.
  if (FormatMoves(moves.moves) + " " != line.substr(colon + 2)) return std::nullopt;
  return StepLine{std::stoi(digits), moves.moves};
}

// A step line of one quarter turn of face 6, the search turn; its number, or -1.
int SearchStepNumber(const std::string& line) {
  const std::optional<StepLine> step = ParseStepLine(line);
  if (!step || step->moves.size() != 1 || step->moves.front().face != 6) return -1;
  return step->number;
}

// ---- The log's shape ----------------------------------------------------------------

// Checks the grammar of an assembly's log from `first` on: headers numbered from 1 up
// by one, step lines numbered from 1 within each automaton, each closed by CR LF with
// a blank after its last turn, and a total line last. Returns the played turns.
MoveList CheckAssemblyLines(const std::vector<std::string>& lines, std::size_t first, int turnCount) {
  MoveList played;
  int automaton = 0;
  int step = 0;
  std::size_t i = first;
  // The last two pieces: the total line, and the empty piece after its CR LF.
  for (; i + 2 < lines.size(); ++i) {
    const int header = HeaderNumber(lines[i]);
    const std::optional<StepLine> stepLine = ParseStepLine(lines[i]);
    if (header > 0) {
      EXPECT_EQ(header, automaton + 1) << "line " << i;
      automaton = header;
      step = 1;
    } else if (stepLine) {
      EXPECT_GT(automaton, 0) << "a step line before the first header, line " << i;
      EXPECT_EQ(stepLine->number, step++) << "line " << i;
      played.insert(played.end(), stepLine->moves.begin(), stepLine->moves.end());
    } else {
      ADD_FAILURE() << "unexpected line " << i << ": " << lines[i];
    }
  }
  EXPECT_EQ(automaton, 7);
  if (i + 2 == lines.size()) {
    EXPECT_EQ(lines[i], "Было произведено: " + std::to_string(turnCount) + " поворот(ов).");
    EXPECT_EQ(lines[i + 1], "");
  } else {
    ADD_FAILURE() << "the log is too short";
  }
  EXPECT_EQ(static_cast<int>(played.size()), turnCount);
  return played;
}

TEST_F(RunTest, StartSetsTheButtonTextsAndTheRunState) {
  EXPECT_EQ(window.ControlText(ids::kPause), "Пауза");
  EXPECT_EQ(window.ControlText(ids::kAuto), "Автосборка");
  EXPECT_EQ(window.ControlText(ids::kShuffle), "Перемешать");
  EXPECT_FALSE(ctl.Paused());
  EXPECT_EQ(ctl.Step(), 1);
  EXPECT_EQ(ctl.Delay(), 100);
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.LogText(), "");
}

TEST_F(RunTest, ShuffleThenAutoAssemblesWithTheFullLog) {
  clock.SetSeconds(12345);
  ctl.OnShuffle();
  Finish();
  EXPECT_EQ(ctl.LogText(), "Перемешан.\r\n");
  EXPECT_EQ(ctl.Solver().TurnCount(), 0) << "the shuffle's turns are not counted";
  const CCube shuffled = ctl.Cube();
  ASSERT_FALSE(IsSolvedCube(shuffled));

  ctl.OnAuto();
  Finish();
  const int turns = ctl.Solver().TurnCount();
  const std::vector<std::string> lines = Lines(ctl.LogText());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Перемешан.");
  const MoveList played = CheckAssemblyLines(lines, 1, turns);

  // The logged turns are exactly the turns that were played.
  CCube replay = shuffled;
  PlayMoves(replay, played);
  EXPECT_TRUE(IsSolvedCube(replay));
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
  EXPECT_EQ(
      window.Messages(),
      (std::vector<Message>{{"Сборка завершена! (" + std::to_string(turns) + " поворот(ов))", "Внимание"}}));
  // The box shows exactly what was written, built by appends alone.
  EXPECT_EQ(window.Box(), ctl.LogText());
  for (const Call& c : window.Calls()) EXPECT_NE(c.op, "SetLogText");
  // One repaint and one sleep per turn, shuffle included.
  const int shuffleTurns = static_cast<int>(ReferenceShuffle(12345).size());
  EXPECT_EQ(window.Repaints(), shuffleTurns + turns);
  EXPECT_EQ(static_cast<int>(clock.Sleeps().size()), shuffleTurns + turns);
}

TEST_F(RunTest, SameSecondSameAssembly) {
  clock.SetSeconds(777);
  ctl.OnShuffle();
  Finish();
  ctl.OnAuto();
  Finish();
  const std::string first = ctl.LogText();

  ctl.OnNew();
  ctl.OnShuffle();
  Finish();
  ctl.OnAuto();
  Finish();
  EXPECT_EQ("Инициализирован.\r\n" + first, ctl.LogText());
}

// ---- Step numbering and headers on the solved cube ------------------------------------
// The solved cube's assembly (four search turns in each of stages 0, 1 and 2, no turns in
// stages 3 to 5, four turns of face 6 in stage 6) makes every header rule visible.

TEST_F(RunTest, FirstSmallStepWritesTheHeaderOnce) {
  ctl.OnSmallStep();
  Finish();
  std::vector<std::string> lines = Lines(ctl.LogText());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Автомат #1:");
  EXPECT_EQ(SearchStepNumber(lines[1]), 1) << lines[1];
  EXPECT_EQ(lines[2], "");
  EXPECT_FALSE(ctl.NewRun());

  ctl.OnSmallStep();
  Finish();
  lines = Lines(ctl.LogText());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(SearchStepNumber(lines[2]), 2) << lines[2];
  EXPECT_EQ(ctl.Step(), 3);
}

TEST_F(RunTest, SmallStepThatEndsAStageWritesOnlyTheNextHeader) {
  for (int i = 0; i < 4; ++i) SmallStep();
  const std::string before = ctl.LogText();
  EXPECT_EQ(ctl.Step(), 5);
  SmallStep();  // the empty step that ends stage 0
  EXPECT_EQ(ctl.LogText(), before + "Автомат #2:\r\n");
  EXPECT_EQ(ctl.Step(), 1);
  EXPECT_TRUE(window.Messages().empty());
}

TEST_F(RunTest, BigStepsWalkTheAutomataToTheCompletion) {
  for (int run = 0; run < 7; ++run) {
    ASSERT_TRUE(window.Messages().empty()) << "completed after " << run << " big steps";
    ctl.OnBigStep();
    Finish();
    EXPECT_EQ(ctl.Step(), 1);
  }
  const std::vector<std::string> lines = Lines(ctl.LogText());
  // Header 1, four search steps, the same for automata 2 and 3, then automata 4..6
  // with no turns (header after header), four turns in automaton 7, the total.
  std::vector<std::string> shape;
  for (const std::string& line : lines) {
    const int number = SearchStepNumber(line);
    if (number > 0) {
      shape.push_back("S" + std::to_string(number));
    } else {
      shape.push_back(line);
    }
  }
  const std::vector<std::string> expected = {"Автомат #1:",
                                             "S1",
                                             "S2",
                                             "S3",
                                             "S4",
                                             "Автомат #2:",
                                             "S1",
                                             "S2",
                                             "S3",
                                             "S4",
                                             "Автомат #3:",
                                             "S1",
                                             "S2",
                                             "S3",
                                             "S4",
                                             "Автомат #4:",
                                             "Автомат #5:",
                                             "Автомат #6:",
                                             "Автомат #7:",
                                             "S1",
                                             "S2",
                                             "S3",
                                             "S4",
                                             "Было произведено: 16 поворот(ов).",
                                             ""};
  EXPECT_EQ(shape, expected);
  EXPECT_EQ(window.Messages(), (std::vector<Message>{{"Сборка завершена! (16 поворот(ов))", "Внимание"}}));
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
}

TEST_F(RunTest, NewKeepsTheStepNumber) {
  for (int i = 0; i < 3; ++i) SmallStep();
  ASSERT_EQ(ctl.Step(), 4);
  ctl.OnNew();
  EXPECT_EQ(ctl.LogText(), "Инициализирован.\r\n");
  EXPECT_EQ(window.Box(), "Инициализирован.\r\n");
  EXPECT_EQ(ctl.Step(), 4);
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Solver().Phase(), 0);
  SmallStep();
  const std::vector<std::string> lines = Lines(ctl.LogText());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Автомат #1:");
  EXPECT_EQ(SearchStepNumber(lines[2]), 4) << lines[2];
}

TEST_F(RunTest, NewEmptiesTheBoxBeforeItsLine) {
  SmallStep();
  window.ClearCalls();
  ctl.OnNew();
  const std::vector<Call> calls = window.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, "SetLogText");
  EXPECT_EQ(calls[0].text, "");
  EXPECT_EQ(calls[1].op, "DrawNow");
  EXPECT_EQ(calls[2].op, "AppendLogText");
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
}

TEST_F(RunTest, ShuffleStartsTheNumberingAgain) {
  for (int i = 0; i < 3; ++i) SmallStep();
  ctl.OnShuffle();
  Finish();
  EXPECT_EQ(ctl.Step(), 1);
  EXPECT_TRUE(ctl.NewRun());
  EXPECT_EQ(ctl.Solver().Stage(), 0);
  EXPECT_EQ(ctl.Solver().Phase(), 0);
  SmallStep();
  const std::vector<std::string> lines = Lines(ctl.LogText());
  const auto shuffled = std::find(lines.begin(), lines.end(), "Перемешан.");
  ASSERT_NE(shuffled, lines.end());
  ASSERT_GE(lines.end() - shuffled, 2);
  EXPECT_EQ(*(shuffled + 1), "Автомат #1:");
  // The first step after a shuffle may be empty; if it played, it is step 1.
  if (lines.end() - shuffled > 3) {
    EXPECT_EQ((shuffled + 2)->rfind("Шаг 1: ", 0), 0u) << *(shuffled + 2);
  }
}

// ---- Every step command once the solver is finished ----------------------------------

class AfterFinished : public RunTest, public ::testing::WithParamInterface<StepCommand> {};

TEST_P(AfterFinished, RepeatsTheCompletionAndTheTotal) {
  clock.SetSeconds(4242);
  ctl.OnShuffle();
  Finish();
  ctl.OnAuto();
  Finish();
  const int turns = ctl.Solver().TurnCount();
  const std::string log = ctl.LogText();
  const std::string cube = CubeFileText(ctl.Cube());
  const int repaints = window.Repaints();

  (ctl.*GetParam().command)();
  Finish();
  EXPECT_EQ(ctl.LogText(), log + "Было произведено: " + std::to_string(turns) + " поворот(ов).\r\n");
  const std::vector<Message> messages = window.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], messages[0]);
  EXPECT_EQ(window.Repaints(), repaints) << "nothing is played";
  EXPECT_EQ(CubeFileText(ctl.Cube()), cube);
}

INSTANTIATE_TEST_SUITE_P(Commands, AfterFinished, ::testing::ValuesIn(kStepCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Enabling and disabling ------------------------------------------------------------

struct WorkerCase {
  const char* name;
  void (CRunControl::*command)();
  bool keepsPause;
};
void PrintTo(const WorkerCase& c, std::ostream* os) {
  *os << c.name;
}
const WorkerCase kWorkers[] = {{"small", &CRunControl::OnSmallStep, false},
                               {"big", &CRunControl::OnBigStep, false},
                               {"auto", &CRunControl::OnAuto, true},
                               {"shuffle", &CRunControl::OnShuffle, false}};

const int kRunControls[] = {ids::kSmallStep, ids::kBigStep, ids::kAuto, ids::kShuffle};
const int kRunMenuItems[] = {ids::kMenuNew,       ids::kMenuOpen,    ids::kMenuSave,
                             ids::kMenuSmallStep, ids::kMenuBigStep, ids::kMenuAuto};
// Usable during a run: never touched by a worker.
const int kAlwaysUsable[] = {ids::kMenuExit,
                             ids::kMenuDelay100,
                             147,
                             148,
                             149,
                             ids::kMenuDelay500,
                             ids::kMenuLogPanel,
                             ids::kMenuAbout,
                             ids::kViewUp,
                             ids::kViewLeft,
                             ids::kViewRight,
                             ids::kViewDown,
                             ids::kSysAbout};

class WhileRunning : public RunTest, public ::testing::WithParamInterface<WorkerCase> {};

TEST_P(WhileRunning, CommandsAreDisabledAndEnabledAgain) {
  clock.HoldAt(1);  // the worker's first turn
  (ctl.*GetParam().command)();
  ASSERT_TRUE(clock.WaitHeld());
  for (int id : kRunControls) EXPECT_FALSE(window.ControlEnabled(id)) << id;
  for (int id : kRunMenuItems) EXPECT_FALSE(window.MenuEnabled(id)) << id;
  EXPECT_EQ(window.ControlEnabled(ids::kPause), GetParam().keepsPause);

  // A second command while the worker runs starts nothing.
  const std::string log = ctl.LogText();
  ctl.OnSmallStep();
  ctl.OnShuffle();
  ctl.OnNew();
  EXPECT_EQ(ctl.LogText(), log);

  clock.Release();
  Finish();
  for (int id : kRunControls) EXPECT_TRUE(window.ControlEnabled(id)) << id;
  for (int id : kRunMenuItems) EXPECT_TRUE(window.MenuEnabled(id)) << id;
  EXPECT_TRUE(window.ControlEnabled(ids::kPause));
  for (const Call& c : window.Calls()) {
    if (GetParam().keepsPause && c.op == "EnableControl") {
      EXPECT_NE(c.id, ids::kPause);
    }
    if (c.op == "EnableControl" || c.op == "EnableMenuItem") {
      for (int id : kAlwaysUsable) EXPECT_NE(c.id, id) << c.op;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, WhileRunning, ::testing::ValuesIn(kWorkers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTest, EnableWithKeepPauseLeavesAPausedButtonAlone) {
  window.EnableControl(ids::kPause, false);
  ctl.EnableCommands(true, true);
  EXPECT_FALSE(window.ControlEnabled(ids::kPause));
  ctl.EnableCommands(false, true);
  ctl.EnableCommands(true, false);
  EXPECT_TRUE(window.ControlEnabled(ids::kPause));
}

// ---- Pause -------------------------------------------------------------------------------

TEST_F(RunTest, PauseHoldsOnlyTheAutoWorkerBeforeItsFirstStep) {
  ctl.OnPause();
  EXPECT_TRUE(ctl.Paused());
  EXPECT_EQ(window.ControlText(ids::kPause), "Продолжить");

  SmallStep();
  ctl.OnBigStep();
  Finish();
  EXPECT_EQ(ctl.Solver().Stage(), 1) << "the small and big steps ignore the flag";
  const int turns = ctl.Solver().TurnCount();
  const std::string log = ctl.LogText();

  ctl.OnAuto();
  ASSERT_TRUE(WaitUntil([&] { return ctl.IsPauseWaiting(); }));
  EXPECT_TRUE(ctl.IsRunning());
  EXPECT_EQ(ctl.Solver().TurnCount(), turns) << "no step before Continue";
  EXPECT_EQ(ctl.LogText(), log);

  ctl.OnPause();
  EXPECT_EQ(window.ControlText(ids::kPause), "Пауза");
  Finish();
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
  EXPECT_EQ(window.Messages().size(), 1u);
}

TEST_F(RunTest, PauseDuringABatchHoldsTheNextBatch) {
  Scramble(kThreeTurnFirstBatch);
  clock.HoldAt(1);
  ctl.OnAuto();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnPause();
  clock.Release();
  ASSERT_TRUE(WaitUntil([&] { return ctl.IsPauseWaiting(); }));

  const std::vector<std::string> lines = Lines(ctl.LogText());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Автомат #1:");
  const std::optional<StepLine> batch = ParseStepLine(lines[1]);
  ASSERT_TRUE(batch.has_value()) << lines[1];
  ASSERT_GE(batch->moves.size(), 3u) << lines[1];
  EXPECT_EQ(lines[2], "") << "the step line is closed";
  EXPECT_EQ(clock.Sleeps().size(), batch->moves.size()) << "the whole batch was played";
  EXPECT_EQ(ctl.Solver().TurnCount(), static_cast<int>(batch->moves.size())) << "the next step waits";

  ctl.OnPause();
  Finish();
  EXPECT_TRUE(IsSolvedCube(ctl.Cube()));
}

// ---- Delay -----------------------------------------------------------------------------

TEST_F(RunTest, DelayItemsCarryOneCheckMark) {
  for (int chosen = ids::kMenuDelay100; chosen <= ids::kMenuDelay500; ++chosen) {
    ctl.OnDelay(chosen);
    EXPECT_EQ(ctl.Delay(), (chosen - ids::kMenuDelay100 + 1) * 100);
    for (int id = ids::kMenuDelay100; id <= ids::kMenuDelay500; ++id) {
      EXPECT_EQ(window.MenuChecked(id), id == chosen) << "chosen " << chosen << ", item " << id;
    }
  }
  ctl.OnDelay(151);
  ctl.OnDelay(145);
  EXPECT_EQ(ctl.Delay(), 500) << "other identifiers change nothing";
}

TEST_F(RunTest, DelayChangeTakesEffectAtTheNextTurn) {
  Scramble(kThreeTurnFirstBatch);
  ctl.OnDelay(148);
  clock.HoldAt(2);  // mid-batch
  ctl.OnAuto();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnDelay(ids::kMenuDelay100);
  clock.Release();
  Finish();
  const std::vector<int> sleeps = clock.Sleeps();
  ASSERT_GT(sleeps.size(), 3u);
  EXPECT_EQ(sleeps[0], 300);
  EXPECT_EQ(sleeps[1], 300);
  for (std::size_t i = 2; i < sleeps.size(); ++i) EXPECT_EQ(sleeps[i], 100) << "turn " << i + 1;
}

TEST_F(RunTest, ShufflePausesAFifthOfADelayTenth) {
  for (int item = ids::kMenuDelay100; item <= ids::kMenuDelay500; ++item) {
    ctl.OnDelay(item);
    clock.ClearSleeps();
    ctl.OnShuffle();
    Finish();
    const std::vector<int> sleeps = clock.Sleeps();
    ASSERT_FALSE(sleeps.empty());
    for (int ms : sleeps) EXPECT_EQ(ms, ctl.Delay() / 20);
  }
}

// ---- Log panel, exit, the writers ---------------------------------------------------------

TEST_F(RunTest, LogPanelTwiceHidesAndShowsWithTheTextKept) {
  SmallStep();
  const std::string box = window.Box();
  ctl.OnLogPanel();
  EXPECT_FALSE(window.LogShown());
  EXPECT_FALSE(window.MenuChecked(ids::kMenuLogPanel));
  ctl.OnLogPanel();
  EXPECT_TRUE(window.LogShown());
  EXPECT_TRUE(window.MenuChecked(ids::kMenuLogPanel));
  EXPECT_EQ(window.Box(), box);
}

TEST_F(RunTest, ExitEndsTheProgram) {
  ctl.OnExit();
  EXPECT_TRUE(window.Ended());
}

TEST_F(RunTest, LogWriters) {
  struct MoveCase {
    int face;
    bool dir;
    const char* text;
  };
  const MoveCase moves[] = {
      {3, false, "3' "}, {1, true, "1 "}, {6, false, "6' "}, {0, true, ""}, {7, false, ""}};
  for (const MoveCase& c : moves) {
    const std::string before = ctl.LogText();
    ctl.LogMove(c.face, c.dir);
    EXPECT_EQ(ctl.LogText(), before + c.text) << c.face;
  }
  struct RecordCase {
    int kind;
    int number;
    const char* text;
  };
  const RecordCase records[] = {{1, 3, "Автомат #3:\r\n"},
                                {2, 12, "Шаг 12: "},
                                {3, 0, "Перемешан.\r\n"},
                                {4, 0, "Инициализирован.\r\n"},
                                {5, 9, "Было произведено: 0 поворот(ов).\r\n"},
                                {0, 1, ""},
                                {6, 1, ""}};
  for (const RecordCase& c : records) {
    const std::string before = ctl.LogText();
    ctl.LogRecord(c.kind, c.number);
    EXPECT_EQ(ctl.LogText(), before + c.text) << c.kind;
  }
  EXPECT_EQ(window.Box(), ctl.LogText());
}

// ---- Shuffle -------------------------------------------------------------------------------

TEST_F(RunTest, ShufflePlaysTheSeededSequence) {
  int shortest = 100;
  int longest = 0;
  for (std::int64_t seconds : {std::int64_t{0}, std::int64_t{1}, std::int64_t{1'700'000'000},
                               std::int64_t{4'294'967'295}, std::int64_t{5'000'000'000}}) {
    for (int k = 0; k < 40; ++k) {
      ctl.OnNew();
      clock.ClearSleeps();
      clock.SetSeconds(seconds + k);
      ctl.OnShuffle();
      Finish();
      const MoveList expected = ReferenceShuffle(seconds + k);
      CCube reference;
      PlayMoves(reference, expected);
      ASSERT_EQ(CubeFileText(ctl.Cube()), CubeFileText(reference)) << "seconds " << seconds + k;
      const int turns = static_cast<int>(clock.Sleeps().size());
      EXPECT_EQ(turns, static_cast<int>(expected.size()));
      shortest = std::min(shortest, turns);
      longest = std::max(longest, turns);
    }
  }
  EXPECT_EQ(shortest, 30);
  EXPECT_EQ(longest, 49);
}

TEST_F(RunTest, ShuffleWithinOneSecondRepeatsAndTurnsTheCurrentCube) {
  clock.SetSeconds(31337);
  ctl.OnShuffle();
  Finish();
  const std::string once = CubeFileText(ctl.Cube());
  ctl.OnNew();
  ctl.OnShuffle();
  Finish();
  EXPECT_EQ(CubeFileText(ctl.Cube()), once);

  // Not reset first: the same turns again, on the shuffled cube.
  ctl.OnShuffle();
  Finish();
  CCube twice;
  PlayMoves(twice, ReferenceShuffle(31337));
  PlayMoves(twice, ReferenceShuffle(31337));
  EXPECT_EQ(CubeFileText(ctl.Cube()), CubeFileText(twice));
  EXPECT_EQ(Lines(ctl.LogText()),
            (std::vector<std::string>{"Инициализирован.", "Перемешан.", "Перемешан.", ""}));
}

}  // namespace
