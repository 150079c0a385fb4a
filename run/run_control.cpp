#include "run/run_control.h"

#include <condition_variable>
#include <ctime>
#include <optional>
#include <utility>

#include "run/cube_file.h"
#include "run/pace.h"
#include "run/reach_message.h"
#include "run/shuffle.h"
#include "solver/assembly.h"
#include "solver/reachable.h"

namespace {

// Thrown inside a worker once Stop() was requested; RunWorker catches it, so the
// worker leaves without another window operation.
struct CStopped {};

// The run control whose worker is the current thread, if any: only a worker may be
// stopped, never the window thread that happens to write the log.
thread_local const CRunControl* t_worker = nullptr;

Message Caption() {
  return Message::Of(MessageId::kCaption);
}

}  // namespace

std::int64_t CRealClock::CalendarSeconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

bool CRealClock::Sleep(int ms, std::stop_token stop) {
  if (ms > 0) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Nothing but the stop request ends this wait early.
    wake.wait_for(lock, stop, std::chrono::milliseconds(ms), [] { return false; });
  }
  return !stop.stop_requested();
}

CRunControl::CRunControl(IWindowOps& window, IRunClock* clock)
    : m_window(window),
      m_pOwnClock(clock != nullptr ? nullptr : std::make_unique<CRealClock>()),
      m_clock(clock != nullptr ? *clock : *m_pOwnClock) {
  m_pSolver = std::make_unique<CSolver>(&m_cube);
}

CRunControl::~CRunControl() {
  Stop();
}

CCube& CRunControl::Cube() {
  return m_cube;
}
std::mutex& CRunControl::CubeMutex() {
  return m_cubeMutex;
}

void CRunControl::Start() {
  if (IsRunning()) return;
  m_pSolver->Reset();
  m_budget.Reset();
  m_bPaused = false;
  m_nStep = 1;
  m_bNewRun = true;
  m_nDelay = 100;
  {
    std::lock_guard lock(m_stateMutex);
    m_state.kind = RunKind::kIdle;
    m_state.commands = RunCommands::During(RunKind::kIdle);
    m_state.pauseWaiting = false;
  }
  Publish(true);
}

// ---- Commands -------------------------------------------------------------------

void CRunControl::OnNew() {
  if (IsRunning()) return;
  CCube solved;
  solved.Init();
  ReplaceCube(solved, Change::kNew);
  m_log.Clear();
  m_window.LogCleared();
  m_window.DrawNow();
  LogAdd(LogRecord::Note(LogNote::kInitialised));
}

bool CRunControl::OnOpen(const std::string& path) {
  if (IsRunning()) return false;
  CCube loaded = m_cube;
  Message reason;
  if (LoadCubeFile(path, loaded, &reason) != LoadResult::kOk) {
    // Nothing was taken from the file: the cube, the solver and the log stay as they were.
    m_window.ErrorBox(Message::Of(MessageId::kOpenFailed, {std::move(reason)}));
    return false;
  }
  ReplaceCube(loaded, Change::kOpen);
  m_window.DrawNow();
  LogAdd(LogRecord::Note(LogNote::kLoaded));
  // The file is kept as it is, but the user learns at once that it cannot be assembled.
  const Message why = UnreachableMessage(m_cube);
  if (!why.Empty()) m_window.MessageBox(why, Caption());
  return true;
}

bool CRunControl::RestoreFile(const std::string& path) {
  if (IsRunning()) return false;
  CCube loaded = m_cube;
  if (LoadCubeFile(path, loaded) != LoadResult::kOk) return false;
  RestoreCube(loaded);
  return true;
}

void CRunControl::RestoreCube(const CCube& cube) {
  if (IsRunning()) return;
  ReplaceCube(cube, Change::kRestore);
  m_window.DrawNow();
}

void CRunControl::OnNote(LogNote note) {
  if (IsRunning()) return;
  const LogRecord record = LogRecord::Note(note);
  m_log.Add(record);
  m_window.LogAdded(record);
}

bool CRunControl::OnSave(const std::string& path) {
  if (IsRunning()) return false;
  Message reason;
  if (SaveCubeFile(path, m_cube, &reason)) return true;
  m_window.ErrorBox(Message::Of(MessageId::kSaveFailed, {std::move(reason)}));
  return false;
}

void CRunControl::OnSmallStep() {
  BeginSolveRun(&CRunControl::SmallStepThread, RunKind::kSmallStep);
}
void CRunControl::OnBigStep() {
  BeginSolveRun(&CRunControl::BigStepThread, RunKind::kBigStep);
}
void CRunControl::OnAuto() {
  BeginSolveRun(&CRunControl::AutoThread, RunKind::kAuto);
}

void CRunControl::OnShuffle() {
  if (IsRunning()) return;
  EndLearn();
  m_history.Begin(m_cube);
  ResetFor(Change::kShuffle);
  StartWorker(&CRunControl::ShuffleThread, RunKind::kShuffle);
}

void CRunControl::OnTurn(int face, bool dir) {
  if (IsRunning() || face < 1 || face > 6) return;
  CCube turned = m_cube;
  turned.TurnFace(face, dir);
  ReplaceCube(turned, Change::kTurn);
  LogAdd(LogRecord::ByHand(Move{face, dir}));
  m_window.TurnPlayed(face, dir, m_nDelay.load());
}

void CRunControl::OnPlayMoves(const MoveList& moves) {
  if (IsRunning() || moves.empty()) return;
  EndLearn();
  m_history.Begin(m_cube);
  ResetFor(Change::kTyped);
  m_moves = moves;
  StartWorker(&CRunControl::MovesThread, RunKind::kMoves);
}

void CRunControl::OnStopRun() {
  // A stale request does no harm: every worker gets a fresh m_halt at its start.
  if (!IsRunning()) return;
  if (m_runKind != RunKind::kMoves && m_runKind != RunKind::kAuto && m_runKind != RunKind::kBigStep) return;
  {
    // Under the pause wait's mutex, so that a worker about to wait cannot miss it.
    std::lock_guard lock(m_pauseMutex);
    m_halt.request_stop();
  }
  m_pauseCv.notify_all();
}

void CRunControl::OnSetCube(const CCube& cube, LogNote note) {
  if (IsRunning()) return;
  ReplaceCube(cube, Change::kSetCube);
  m_window.DrawNow();
  LogAdd(LogRecord::Note(note));
}

void CRunControl::OnUndo() {
  if (IsRunning()) return;
  EndLearn();
  const std::optional<CCube> earlier = m_history.Undo(m_cube);
  if (!earlier) return;
  ReplaceCube(*earlier, Change::kUndo);
  m_window.DrawNow();
  LogAdd(LogRecord::Note(LogNote::kUndone));
}

void CRunControl::OnRedo() {
  if (IsRunning()) return;
  EndLearn();
  const std::optional<CCube> later = m_history.Redo(m_cube);
  if (!later) return;
  ReplaceCube(*later, Change::kRedo);
  m_window.DrawNow();
  LogAdd(LogRecord::Note(LogNote::kRedone));
}

void CRunControl::OnLearnBegin(LearnKind kind) {
  if (IsRunning() || m_learn.Open()) return;
  m_history.Begin(m_cube);
  m_learn.Begin(kind);
  Publish(false);
}

void CRunControl::OnLearnRepaint(const CCube& cube) {
  if (IsRunning() || !m_learn.Repaint()) return;
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = cube;
  }
  m_window.DrawNow();
}

void CRunControl::OnLearnShow(const CCube& cube, const std::vector<Move>& fromStart,
                              std::optional<Move> animated, int delayMs) {
  if (IsRunning() || !m_learn.Show(fromStart)) return;
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = cube;
  }
  if (animated) {
    m_window.TurnPlayed(animated->face, animated->dir, delayMs);
  } else {
    m_window.DrawNow();
  }
}

void CRunControl::OnLearnEnd() {
  if (IsRunning()) return;
  EndLearn();
}

void CRunControl::EndLearn() {
  if (!m_learn.Open()) return;
  const std::optional<LogRecord> line = m_learn.End();
  m_history.Commit(m_cube);
  if (!line) {
    Publish(false);
    return;
  }
  LogAdd(*line);
  ResetFor(Change::kLearned);
}

bool CRunControl::CanUndo() const {
  return m_history.CanUndo();
}

bool CRunControl::CanRedo() const {
  return m_history.CanRedo();
}

void CRunControl::ReplaceCube(const CCube& cube, Change change) {
  EndLearn();
  const bool entry = change != Change::kUndo && change != Change::kRedo && change != Change::kRestore;
  if (entry) m_history.Begin(m_cube);
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = cube;
  }
  if (entry) m_history.Commit(m_cube);
  ResetFor(change);
}

void CRunControl::ResetFor(Change change) {
  // Whatever changed the cube, the assembler starts afresh: the next step command
  // writes the header of automaton 1 again. The step number restarts at 1 after a
  // shuffle, after a run the user stopped, and after the user's own changes (a turn by
  // hand, typed moves, the colour editor, a pasted string, undo, redo, learn mode). New and Open, and the
  // kept cube taken at start-up, leave it as the last run left it: the first step line after them goes on
  // with that number.
  ResetSolver();
  switch (change) {
    case Change::kNew:
    case Change::kOpen:
    case Change::kRestore: break;
    case Change::kTurn:
    case Change::kTyped:
    case Change::kShuffle:
    case Change::kStopped:
    case Change::kLearned:
    case Change::kSetCube:
    case Change::kUndo:
    case Change::kRedo: m_nStep = 1; break;
  }
}

void CRunControl::OnPause() {
  bool paused = false;
  {
    // Flipped under the wait's mutex, so that a worker about to wait cannot miss it.
    std::lock_guard lock(m_pauseMutex);
    paused = !m_bPaused.load();
    m_bPaused = paused;
  }
  m_pauseCv.notify_all();
  // Not the solver's user: a worker may be stepping it.
  Publish(false);
}

void CRunControl::OnDelay(int ms) {
  if (!pace::IsMenuPace(ms)) return;
  m_nDelay = ms;
  Publish(false);
}

void CRunControl::SetDelay(int ms) {
  m_nDelay = ms < 0 ? 0 : ms;
}

RunState CRunControl::State() const {
  std::lock_guard lock(m_stateMutex);
  return m_state;
}

void CRunControl::Publish(bool withSolver) {
  RunState state;
  {
    std::lock_guard lock(m_stateMutex);
    if (withSolver) {
      m_state.stage = m_pSolver->Stage();
      m_state.finished = m_pSolver->Finished();
    }
    // Read under the lock that orders the revisions: a later revision never shows
    // an older flag or pace.
    m_state.paused = m_bPaused.load();
    m_state.learning = m_learn.Open();
    m_state.delayMs = m_nDelay.load();
    {
      m_state.canUndo = m_history.CanUndo();
      m_state.canRedo = m_history.CanRedo();
    }
    ++m_state.revision;
    state = m_state;
  }
  m_window.StateChanged(state);
  CheckStop();
}

void CRunControl::EnableCommands(bool enable) {
  // The whole run is one entry, made before the window hears that it has ended.
  if (enable) m_history.Commit(m_cube);
  {
    std::lock_guard lock(m_stateMutex);
    m_state.kind = enable ? RunKind::kIdle : m_runKind;
    m_state.commands = RunCommands::During(m_state.kind);
  }
  Publish(true);
}

void CRunControl::PublishStage(int before) {
  if (m_pSolver->Stage() != before) Publish(true);
}

void CRunControl::SetPauseWaiting(bool waiting) {
  {
    std::lock_guard lock(m_stateMutex);
    m_state.pauseWaiting = waiting;
  }
  Publish(false);
}

// ---- Worker lifetime --------------------------------------------------------------

void CRunControl::BeginSolveRun(WorkerBody body, RunKind kind) {
  if (IsRunning()) return;
  // The solver would never end its stages on such a cube: say why instead.
  const Message why = UnreachableMessage(m_cube);
  if (!why.Empty()) {
    m_window.MessageBox(why, Caption());
    return;
  }
  EndLearn();
  if (m_bNewRun) {
    m_bNewRun = false;
    LogAdd(LogRecord::Header(1));
  }
  m_history.Begin(m_cube);
  if (kind == RunKind::kAuto) {
    // The assembler is deterministic: a copy of the cube tells beforehand how many
    // turns the run will play, for the window's progress.
    CCube copy = m_cube;
    const int planned = RunAssembly(copy).turns;
    std::lock_guard lock(m_stateMutex);
    m_state.plannedTurns = planned;
  }
  StartWorker(body, kind);
}

void CRunControl::StartWorker(WorkerBody body, RunKind kind) {
  // A previous worker has already ended (IsRunning was false): this join is at once.
  if (m_thread.joinable()) m_thread.join();
  m_runKind = kind;
  m_stop = std::stop_source();
  m_token = m_stop.get_token();
  m_halt = std::stop_source();
  {
    std::lock_guard lock(m_runMutex);
    m_bRunning = true;
  }
  m_thread = std::thread(&CRunControl::RunWorker, this, body);
}

void CRunControl::RunWorker(WorkerBody body) {
  t_worker = this;
  // Stop() ends whatever the user's stop ends, and more: it also cuts the sleeps and
  // the pause wait short, which listen to m_halt.
  const std::stop_callback forward(m_token, [this] { m_halt.request_stop(); });
  try {
    (this->*body)();
  } catch (const CStopped&) {
    // Stop() was called: leave without touching the window again.
  }
  t_worker = nullptr;
  m_bPauseWaiting = false;
  std::lock_guard lock(m_runMutex);
  m_bRunning = false;
  m_idle.notify_all();
}

void CRunControl::Stop() {
  m_stop.request_stop();
  m_pauseCv.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

bool CRunControl::IsRunning() const {
  return m_bRunning.load();
}
bool CRunControl::IsPauseWaiting() const {
  return m_bPauseWaiting.load();
}

void CRunControl::WaitIdle() {
  {
    std::unique_lock lock(m_runMutex);
    m_idle.wait(lock, [this] { return !m_bRunning.load(); });
  }
  if (m_thread.joinable()) m_thread.join();
}

bool CRunControl::WaitIdleFor(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(m_runMutex);
    if (!m_idle.wait_for(lock, timeout, [this] { return !m_bRunning.load(); })) return false;
  }
  if (m_thread.joinable()) m_thread.join();
  return true;
}

// ---- Workers ----------------------------------------------------------------------

void CRunControl::CheckStop() const {
  if (t_worker == this && m_token.stop_requested()) throw CStopped{};
}

void CRunControl::Turn(int face, bool dir) {
  std::lock_guard lock(m_cubeMutex);
  m_cube.TurnFace(face, dir);
}

void CRunControl::SleepTurn(int ms) {
  m_clock.Sleep(ms, m_halt.get_token());
  CheckStop();
}

bool CRunControl::Halted() const {
  return m_halt.stop_requested();
}

void CRunControl::WaitWhilePaused() {
  // The window is told outside the pause lock: the window thread takes that lock in
  // OnPause, and a window operation may wait for the window thread.
  bool told = false;
  const std::stop_token halt = m_halt.get_token();
  std::unique_lock lock(m_pauseMutex);
  while (m_bPaused.load() && !halt.stop_requested()) {
    if (!told) {
      lock.unlock();
      SetPauseWaiting(true);
      told = true;
      lock.lock();
      continue;
    }
    m_bPauseWaiting = true;
    m_pauseCv.wait(lock, halt, [this] { return !m_bPaused.load(); });
    m_bPauseWaiting = false;
  }
  lock.unlock();
  CheckStop();
  if (told) SetPauseWaiting(false);
}

CRunControl::StepOutcome CRunControl::PlayStep() {
  const AssemblyStep step = CAssemblyStepper(*m_pSolver, m_budget).NextStep();
  // Checked before any turn is played, so that a hopeless step plays nothing.
  if (step.overBudget) return StepOutcome::kOverBudget;
  const MoveList& batch = step.moves;
  if (batch.empty()) {
    PublishStage(step.stageBefore);
    return StepOutcome::kPlayed;
  }
  LogAdd(LogRecord::Step(m_nStep));
  std::size_t played = 0;
  for (const Move& move : batch) {
    Turn(move.face, move.dir);
    LogMove(move);
    // Read afresh for every turn: a delay chosen mid-batch applies from the next turn.
    const int delay = m_nDelay.load();
    m_window.TurnPlayed(move.face, move.dir, delay);
    CheckStop();
    SleepTurn(delay);
    // The user's stop ends the formula after the turn in progress.
    if (++played < batch.size() && Halted()) {
      LogCloseLine();
      return StepOutcome::kHalted;
    }
  }
  ++m_nStep;
  LogCloseLine();
  PublishStage(step.stageBefore);
  return StepOutcome::kPlayed;
}

void CRunControl::EndHalted() {
  LogAdd(LogRecord::Note(LogNote::kStopped));
  // A formula may have been cut short: the assembler reads the cube afresh next time.
  ResetFor(Change::kStopped);
  EnableCommands(true);
}

void CRunControl::SmallStepThread() {
  EnableCommands(false);
  StepOutcome outcome = StepOutcome::kPlayed;
  if (!m_pSolver->Finished()) {
    const int before = m_pSolver->Stage();
    outcome = PlayStep();
    if (outcome == StepOutcome::kPlayed && m_pSolver->Stage() != before) {
      m_nStep = 1;
      if (!m_pSolver->Finished()) LogAdd(LogRecord::Header(m_pSolver->Stage() + 1));
    }
  }
  EnableCommands(true);
  if (outcome == StepOutcome::kOverBudget) {
    Abort();
  } else if (m_pSolver->Finished()) {
    Complete();
  }
}

void CRunControl::BigStepThread() {
  EnableCommands(false);
  const int start = m_pSolver->Stage();
  StepOutcome outcome = StepOutcome::kPlayed;
  if (!m_pSolver->Finished()) {
    while (outcome == StepOutcome::kPlayed && m_pSolver->Stage() == start) {
      outcome = Halted() ? StepOutcome::kHalted : PlayStep();
    }
    if (outcome == StepOutcome::kPlayed) m_nStep = 1;
  }
  if (outcome == StepOutcome::kHalted) {
    EndHalted();
    return;
  }
  EnableCommands(true);
  if (outcome == StepOutcome::kOverBudget) {
    Abort();
  } else if (m_pSolver->Finished()) {
    Complete();
  } else {
    LogAdd(LogRecord::Header(m_pSolver->Stage() + 1));
  }
}

void CRunControl::AutoThread() {
  EnableCommands(false);
  while (!m_pSolver->Finished()) {
    WaitWhilePaused();
    const int before = m_pSolver->Stage();
    const StepOutcome outcome = Halted() ? StepOutcome::kHalted : PlayStep();
    if (outcome == StepOutcome::kHalted) {
      EndHalted();
      return;
    }
    if (outcome == StepOutcome::kOverBudget) {
      EnableCommands(true);
      Abort();
      return;
    }
    if (m_pSolver->Stage() != before) {
      if (m_pSolver->Stage() < 7) LogAdd(LogRecord::Header(m_pSolver->Stage() + 1));
      m_nStep = 1;
    }
  }
  EnableCommands(true);
  Complete();
}

void CRunControl::ShuffleThread() {
  EnableCommands(false);
  for (const Move& move : ShuffleMoves(m_clock.CalendarSeconds())) {
    Turn(move.face, move.dir);
    const int delay = m_nDelay.load() / 20;
    m_window.TurnPlayed(move.face, move.dir, delay);
    CheckStop();
    SleepTurn(delay);
  }
  LogAdd(LogRecord::Note(LogNote::kShuffled));
  EnableCommands(true);
}

void CRunControl::MovesThread() {
  EnableCommands(false);
  const std::stop_token halt = m_halt.get_token();
  LogAdd(LogRecord::Typed());
  bool halted = false;
  for (const Move& move : m_moves) {
    if (halt.stop_requested()) {
      halted = true;
      break;
    }
    Turn(move.face, move.dir);
    LogMove(move);
    const int delay = m_nDelay.load();
    m_window.TurnPlayed(move.face, move.dir, delay);
    CheckStop();
    m_clock.Sleep(delay, halt);
    CheckStop();
  }
  LogCloseLine();
  if (halted) LogAdd(LogRecord::Note(LogNote::kStopped));
  EnableCommands(true);
}

void CRunControl::Complete() {
  // The solver's finished only says that its last stage has ended; the cube says
  // whether it is really assembled.
  if (!IsSolvedCube(m_cube)) {
    Abort();
    return;
  }
  const Message text = Message::Of(
      MessageId::kAssembled, {Message::Value(std::to_string(static_cast<int>(m_pSolver->TurnCount())))});
  m_window.MessageBox(text, Caption());
  CheckStop();
  LogAdd(LogRecord::Total(static_cast<int>(m_pSolver->TurnCount())));
}

void CRunControl::Abort() {
  m_window.MessageBox(Message::Of(MessageId::kAborted), Caption());
  CheckStop();
}

void CRunControl::ResetSolver() {
  m_pSolver->Reset();
  m_budget.Reset();
  m_bNewRun = true;
  Publish(true);
}

// ---- The log ----------------------------------------------------------------------

std::vector<LogRecord> CRunControl::LogRecords() const {
  return m_log.Records();
}

std::string CRunControl::LogText() const {
  return m_log.Text();
}

void CRunControl::LogAdd(const LogRecord& record) {
  m_log.Add(record);
  m_window.LogAdded(record);
  CheckStop();
}

void CRunControl::LogMove(const Move& move) {
  m_window.LogUpdated(m_log.AddMove(move));
  CheckStop();
}

void CRunControl::LogCloseLine() {
  m_window.LogUpdated(m_log.CloseLine());
  CheckStop();
}
