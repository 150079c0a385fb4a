// The commands, the workers and the log, driven through the recording window with
// time standing still.
#include <gtest/gtest.h>

#include <set>

#include "run_test_support.h"

namespace {

// The turns of a shuffle started at these calendar times, worked out once outside the
// program: a 32-bit Mersenne Twister seeded with the seconds modulo 2^32, each draw
// shifted right by one bit; the count (draw mod 20, plus 30) first, then per turn its
// face (draw mod 6, plus 1) and its direction (draw mod 2 is 1: clockwise).
struct FixedShuffle {
  std::int64_t seconds;
  const char* moves;
};
const FixedShuffle kFixedShuffles[] = {
    {0, "2' 1 2 4' 2' 2' 2 5' 1 5 6 2' 3' 3' 1' 1 1 5 6 3 2' 1 3 4 4' 3' 1 5 6' 6 6 4"},
    {1, "6' 5 1 3 1' 5' 6' 1 5 3 5 3 1 5' 6 5 2' 5 4' 2' 3' 6 5 5' 3' 5' 1' 4 2' 1 4 2'"},
    {12345, "5' 5' 1 2' 2' 1 3 6' 2 4' 2' 6' 6' 4 2 4 3' 2 3' 4 1' 2 5' 5 2 4 5 5 1 1' 2' 1 6' 4 5"},
    {31337,
     "2 5' 4' 6' 6 1 5' 1 3' 2 1 5' 4 4 2 4 5' 2 2' 5' 6' 6 1' 4' 3 1' 4 1 1 5' 4 6 6 3' 6 4 5 1 3 2' "
     "1' 1' 1' 3 4'"},
    {1'700'000'000,
     "1 3' 5' 3 2' 1' 1' 4 2' 6 2 3' 3' 1' 4 2' 4 6 2' 2' 5 3' 5 4' 4 1 1' 1' 5 5' 2' 4' 2 1 2 3 6' 1 "
     "2' 2' 2' 2' 6 3 6'"},
    {4'294'967'295, "4' 2' 3 4' 3 4 6 2 3 6 2 5' 3' 5' 1 1 1' 5 1 3 1' 2 3 3' 5' 2' 3 3 3' 1 3 1' 6 2' 2'"},
    // Past 32 bits the seconds wrap: the same turns as 705'032'704.
    {5'000'000'000, "5' 4' 2 6' 4 3' 3 5' 6' 2' 1' 3 1' 3 6 1' 2 4 6' 3 2' 1 6 2' 3' 4 5 1 6 4"},
    {705'032'704, "5' 4' 2 6' 4 3' 3 5' 6' 2' 1' 3 1' 3 6 1' 2 4 6' 3 2' 1 6 2' 3' 4 5 1 6 4"},
};

MoveList FixedShuffleMoves(std::int64_t seconds) {
  for (const FixedShuffle& f : kFixedShuffles) {
    if (f.seconds == seconds) return ParseMoves(f.moves).moves;
  }
  ADD_FAILURE() << "no fixed shuffle for " << seconds;
  return {};
}

const RunCommands kAllCommands{
    .file = true, .smallStep = true, .bigStep = true, .autoRun = true, .shuffle = true, .pause = true};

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

TEST_F(RunTest, StartHandsTheIdleStateToTheWindow) {
  const RunState state = window.State();
  EXPECT_EQ(state.kind, RunKind::kIdle);
  EXPECT_FALSE(state.paused);
  EXPECT_FALSE(state.pauseWaiting);
  EXPECT_EQ(state.delayMs, 100);
  EXPECT_EQ(state.stage, 0);
  EXPECT_FALSE(state.finished);
  EXPECT_EQ(state.commands, kAllCommands);
  EXPECT_EQ(state, ctl.State());
  EXPECT_EQ(window.Ops(), std::vector<std::string>{"StateChanged"}) << "nothing else at start-up";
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
      (std::vector<ShownBox>{{"Сборка завершена! (" + std::to_string(turns) + " поворот(ов))", "Внимание"}}));
  // The box shows exactly what was written, built by appends alone.
  EXPECT_EQ(window.Box(), ctl.LogText());
  for (const Call& c : window.Calls()) EXPECT_NE(c.op, "LogCleared");
  // The window was told of every turn, the shuffle's at a twentieth of the pace and
  // then exactly the logged ones, and each was followed by its pause.
  const MoveList shuffle = FixedShuffleMoves(12345);
  MoveList told = shuffle;
  told.insert(told.end(), played.begin(), played.end());
  EXPECT_EQ(FormatMoves(window.TurnMoves()), FormatMoves(told));
  const std::vector<PlayedTurn> turnsTold = window.Turns();
  const std::vector<int> sleeps = clock.Sleeps();
  ASSERT_EQ(sleeps.size(), turnsTold.size());
  for (std::size_t i = 0; i < sleeps.size(); ++i) {
    EXPECT_EQ(turnsTold[i].delayMs, i < shuffle.size() ? 5 : 100) << "turn " << i + 1;
    EXPECT_EQ(sleeps[i], turnsTold[i].delayMs) << "turn " << i + 1;
  }
  const RunState end = window.State();
  EXPECT_EQ(end.kind, RunKind::kIdle);
  EXPECT_EQ(end.stage, 7);
  EXPECT_TRUE(end.finished);
  EXPECT_EQ(end.commands, kAllCommands);
}

// An automatic run tells the window beforehand how many turns it will play, from
// its first state on; after a few small steps it counts only the turns still to go.
TEST_F(RunTest, AutoRunTellsItsTurnsBeforehand) {
  EXPECT_EQ(window.State().plannedTurns, 0);
  for (int smallSteps : {0, 3}) {
    clock.SetSeconds(777 + smallSteps);
    ctl.OnNew();
    ctl.OnShuffle();
    Finish();
    for (int i = 0; i < smallSteps; ++i) {
      ctl.OnSmallStep();
      Finish();
    }
    const int before = ctl.Solver().TurnCount();
    window.ClearCalls();
    ctl.OnAuto();
    Finish();
    const std::vector<RunState> states = window.States();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front().kind, RunKind::kAuto);
    const int played = ctl.Solver().TurnCount() - before;
    EXPECT_GT(played, 0);
    for (const RunState& state : states) EXPECT_EQ(state.plannedTurns, played) << smallSteps;
  }
}

// The window learns each stage as the solver reaches it: before that automaton's
// header is written, and the last one together with finished.
TEST_F(RunTest, TheWindowFollowsTheStagesOfAnAutoRun) {
  clock.SetSeconds(12345);
  ctl.OnShuffle();
  Finish();
  ASSERT_EQ(window.State().stage, 0);
  window.ClearCalls();
  ctl.OnAuto();
  Finish();
  const std::vector<Call> calls = window.Calls();
  const std::vector<RunState> states = window.States();
  std::vector<int> stages = {0};
  std::size_t next = 0;  // the state of the next StateChanged call
  int headers = 0;
  for (const Call& call : calls) {
    if (call.op == "StateChanged") {
      ASSERT_LT(next, states.size());
      const RunState& state = states[next++];
      if (stages.empty() || stages.back() != state.stage) stages.push_back(state.stage);
      EXPECT_EQ(state.finished, state.stage == 7) << "stage " << state.stage;
    } else if (call.op == "LogAdded" && call.text.starts_with("Автомат #")) {
      ++headers;
      const int automaton = HeaderNumber(call.text.substr(0, call.text.size() - 2));
      EXPECT_EQ(stages.back(), automaton - 1) << call.text;
    }
  }
  EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(headers, 7);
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
    // The window knows the stage each big step ended in.
    EXPECT_EQ(window.State().stage, run + 1);
    EXPECT_EQ(window.State().finished, run == 6);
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
  EXPECT_EQ(window.Messages(), (std::vector<ShownBox>{{"Сборка завершена! (16 поворот(ов))", "Внимание"}}));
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
  ctl.OnBigStep();
  Finish();
  ASSERT_EQ(window.State().stage, 1);
  window.ClearCalls();
  ctl.OnNew();
  EXPECT_EQ(window.Ops(), (std::vector<std::string>{"StateChanged", "LogCleared", "DrawNow", "LogAdded"}));
  EXPECT_EQ(window.Calls().back().text, "Инициализирован.\r\n");
  EXPECT_EQ(window.Box(), "Инициализирован.\r\n");
  EXPECT_EQ(window.State().stage, 0) << "the solver was reset";
  EXPECT_EQ(window.State().kind, RunKind::kIdle);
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
  const int told = window.TurnCount();

  (ctl.*GetParam().command)();
  Finish();
  EXPECT_EQ(ctl.LogText(), log + "Было произведено: " + std::to_string(turns) + " поворот(ов).\r\n");
  const std::vector<ShownBox> messages = window.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], messages[0]);
  EXPECT_EQ(window.TurnCount(), told) << "nothing is played";
  EXPECT_EQ(CubeFileText(ctl.Cube()), cube);
}

INSTANTIATE_TEST_SUITE_P(Commands, AfterFinished, ::testing::ValuesIn(kStepCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What is available during a run ----------------------------------------------------

struct WorkerCase {
  const char* name;
  void (CRunControl::*command)();
  RunKind kind;
  bool keepsPause;
};
void PrintTo(const WorkerCase& c, std::ostream* os) {
  *os << c.name;
}
const WorkerCase kWorkers[] = {{"small", &CRunControl::OnSmallStep, RunKind::kSmallStep, false},
                               {"big", &CRunControl::OnBigStep, RunKind::kBigStep, false},
                               {"auto", &CRunControl::OnAuto, RunKind::kAuto, true},
                               {"shuffle", &CRunControl::OnShuffle, RunKind::kShuffle, false}};

class WhileRunning : public RunTest, public ::testing::WithParamInterface<WorkerCase> {};

TEST_P(WhileRunning, CommandsAreUnavailableAndAvailableAgain) {
  window.ClearCalls();
  clock.HoldAt(1);  // the worker's first turn
  (ctl.*GetParam().command)();
  ASSERT_TRUE(clock.WaitHeld());
  const RunState during = window.State();
  EXPECT_EQ(during.kind, GetParam().kind);
  const RunCommands none{.file = false,
                         .smallStep = false,
                         .bigStep = false,
                         .autoRun = false,
                         .shuffle = false,
                         .pause = GetParam().keepsPause,
                         .edit = false};
  EXPECT_EQ(during.commands, none);

  // A second command while the worker runs starts nothing.
  const std::string log = ctl.LogText();
  ctl.OnSmallStep();
  ctl.OnShuffle();
  ctl.OnNew();
  EXPECT_EQ(ctl.LogText(), log);

  clock.Release();
  Finish();
  const RunState after = window.State();
  EXPECT_EQ(after.kind, RunKind::kIdle);
  EXPECT_EQ(after.commands, kAllCommands);
  EXPECT_EQ(after, ctl.State());

  // The states came in order: the run's kind from the worker's start, idle only at
  // its end. Shuffle first resets the solver and says so, before its worker starts.
  const std::vector<RunState> states = window.States();
  const std::size_t first = GetParam().kind == RunKind::kShuffle ? 1 : 0;
  ASSERT_GE(states.size(), first + 2);
  for (std::size_t i = first; i + 1 < states.size(); ++i) EXPECT_EQ(states[i].kind, GetParam().kind) << i;
  EXPECT_EQ(states.back().kind, RunKind::kIdle);
  for (std::size_t i = 1; i < states.size(); ++i) EXPECT_GT(states[i].revision, states[i - 1].revision) << i;
}

INSTANTIATE_TEST_SUITE_P(Workers, WhileRunning, ::testing::ValuesIn(kWorkers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTest, CommandsAvailableForEachKind) {
  EXPECT_EQ(RunCommands::During(RunKind::kIdle), kAllCommands);
  for (const WorkerCase& w : kWorkers) {
    const RunCommands during = RunCommands::During(w.kind);
    EXPECT_FALSE(during.file || during.smallStep || during.bigStep || during.autoRun || during.shuffle)
        << w.name;
    EXPECT_EQ(during.pause, w.keepsPause) << w.name;
  }
}

// ---- Pause -------------------------------------------------------------------------------

TEST_F(RunTest, PauseHoldsOnlyTheAutoWorkerBeforeItsFirstStep) {
  ctl.OnPause();
  EXPECT_TRUE(ctl.Paused());
  EXPECT_TRUE(window.State().paused);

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
  EXPECT_TRUE(window.State().pauseWaiting);
  EXPECT_EQ(window.State().kind, RunKind::kAuto);

  ctl.OnPause();
  EXPECT_FALSE(window.State().paused);
  Finish();
  EXPECT_FALSE(window.State().pauseWaiting);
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

// The flag outlives every run, and Pause is available while idle and during an
// automatic run only.
TEST_F(RunTest, PauseFlagOutlivesRuns) {
  ctl.OnPause();
  for (const WorkerCase& w : kWorkers) {
    if (w.kind == RunKind::kAuto) continue;
    clock.HoldAt(1);
    (ctl.*w.command)();
    ASSERT_TRUE(clock.WaitHeld()) << w.name;
    EXPECT_TRUE(window.State().paused) << w.name;
    EXPECT_FALSE(window.State().commands.pause) << w.name;
    clock.Release();
    Finish();
    EXPECT_TRUE(window.State().paused) << w.name;
    EXPECT_TRUE(window.State().commands.pause) << w.name;
    EXPECT_EQ(window.State().kind, RunKind::kIdle) << w.name;
  }

  // Pressed twice during an automatic run: the flag follows, Pause stays available.
  ctl.OnAuto();
  ASSERT_TRUE(WaitUntil([&] { return ctl.IsPauseWaiting(); }));
  EXPECT_TRUE(window.State().commands.pause);
  ctl.OnPause();
  EXPECT_FALSE(window.State().paused);
  EXPECT_TRUE(window.State().commands.pause);
  Finish();
  clock.HoldAt(1);
  ctl.OnShuffle();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnPause();  // only the window could give it now, and the window has it greyed
  clock.Release();
  Finish();
  EXPECT_TRUE(window.State().paused);
  EXPECT_TRUE(window.State().commands.pause);
}

// ---- Delay -----------------------------------------------------------------------------

TEST_F(RunTest, DelayIsOneOfFivePaces) {
  for (int ms : {100, 200, 300, 400, 500, 100, 500}) {
    ctl.OnDelay(ms);
    EXPECT_EQ(ctl.Delay(), ms);
    EXPECT_EQ(window.State().delayMs, ms);
  }
  const std::size_t calls = window.CallCount();
  for (int ms : {0, 50, 150, 600, 146, -100}) ctl.OnDelay(ms);
  EXPECT_EQ(ctl.Delay(), 500) << "other values change nothing";
  EXPECT_EQ(window.CallCount(), calls);
}

TEST_F(RunTest, DelayChangeTakesEffectAtTheNextTurn) {
  Scramble(kThreeTurnFirstBatch);
  ctl.OnDelay(300);
  clock.HoldAt(2);  // mid-batch
  ctl.OnAuto();
  ASSERT_TRUE(clock.WaitHeld());
  ctl.OnDelay(100);
  clock.Release();
  Finish();
  const std::vector<int> sleeps = clock.Sleeps();
  ASSERT_GT(sleeps.size(), 3u);
  EXPECT_EQ(sleeps[0], 300);
  EXPECT_EQ(sleeps[1], 300);
  for (std::size_t i = 2; i < sleeps.size(); ++i) EXPECT_EQ(sleeps[i], 100) << "turn " << i + 1;
  // The window is told the pace of each turn as it is played.
  const std::vector<PlayedTurn> turns = window.Turns();
  ASSERT_EQ(turns.size(), sleeps.size());
  for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i].delayMs, sleeps[i]) << "turn " << i + 1;
}

TEST_F(RunTest, ShufflePausesAFifthOfADelayTenth) {
  for (int delay : {100, 200, 300, 400, 500}) {
    ctl.OnDelay(delay);
    clock.ClearSleeps();
    window.ClearTurns();
    ctl.OnShuffle();
    Finish();
    const std::vector<int> sleeps = clock.Sleeps();
    ASSERT_FALSE(sleeps.empty());
    for (int ms : sleeps) EXPECT_EQ(ms, delay / 20);
    const std::vector<PlayedTurn> turns = window.Turns();
    ASSERT_EQ(turns.size(), sleeps.size());
    for (const PlayedTurn& t : turns) EXPECT_EQ(t.delayMs, delay / 20);
  }
}

// ---- Shuffle -------------------------------------------------------------------------------

TEST_F(RunTest, ShufflePlaysTheSeededSequence) {
  for (const FixedShuffle& fixed : kFixedShuffles) {
    ctl.OnNew();
    window.ClearTurns();
    clock.ClearSleeps();
    clock.SetSeconds(fixed.seconds);
    ctl.OnShuffle();
    Finish();
    EXPECT_EQ(FormatMoves(window.TurnMoves()), fixed.moves) << "seconds " << fixed.seconds;
    EXPECT_EQ(clock.Sleeps().size(), window.Turns().size());
    CCube reference;
    PlayMoves(reference, ParseMoves(fixed.moves).moves);
    EXPECT_EQ(CubeFileText(ctl.Cube()), CubeFileText(reference)) << "seconds " << fixed.seconds;
  }
}

// Over many seconds the count takes its whole range, and every face turns both ways.
TEST_F(RunTest, ShufflesPlayThirtyToFortyNineTurnsOfEveryKind) {
  int shortest = 100;
  int longest = 0;
  std::set<std::string> kinds;
  for (std::int64_t seconds : {std::int64_t{0}, std::int64_t{1'700'000'000}, std::int64_t{5'000'000'000}}) {
    for (int k = 0; k < 40; ++k) {
      window.ClearTurns();
      clock.SetSeconds(seconds + k);
      ctl.OnShuffle();
      Finish();
      const int turns = window.TurnCount();
      shortest = std::min(shortest, turns);
      longest = std::max(longest, turns);
      for (const Move& m : window.TurnMoves()) kinds.insert(MoveText(m));
    }
  }
  EXPECT_EQ(shortest, 30);
  EXPECT_EQ(longest, 49);
  EXPECT_EQ(kinds, (std::set<std::string>{"1", "1'", "2", "2'", "3", "3'", "4", "4'", "5", "5'", "6", "6'"}));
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
  PlayMoves(twice, FixedShuffleMoves(31337));
  PlayMoves(twice, FixedShuffleMoves(31337));
  EXPECT_EQ(CubeFileText(ctl.Cube()), CubeFileText(twice));
  EXPECT_EQ(Lines(ctl.LogText()),
            (std::vector<std::string>{"Инициализирован.", "Перемешан.", "Перемешан.", ""}));
}

}  // namespace
