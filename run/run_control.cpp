#include "run/run_control.h"

#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <optional>

#include "run/cube_file.h"
#include "run/pace.h"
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

const char* const kCaption = "Внимание";
const char* const kAborted = "Сборка прервана: кубик собрать нельзя.";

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
      m_ownClock(clock != nullptr ? nullptr : std::make_unique<CRealClock>()),
      m_clock(clock != nullptr ? *clock : *m_ownClock) {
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
  BeginEntry();
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube.Init();
  }
  CommitEntry();
  ResetSolver();
  {
    std::lock_guard lock(m_logMutex);
    m_log.clear();
  }
  m_window.LogReset();
  m_window.DrawNow();
  LogText("Инициализирован.\r\n");
}

void CRunControl::OnOpen() {
  if (IsRunning()) return;
  const std::optional<std::string> path = m_window.ChooseOpenFile();
  if (path) OpenFile(*path);
}

void CRunControl::OpenFile(const std::string& path) {
  if (IsRunning()) return;
  CCube loaded = m_cube;
  std::string reason;
  if (LoadCubeFile(path, loaded, &reason) != LoadResult::kOk) {
    // Nothing was taken from the file: the cube, the solver and the log stay as they were.
    m_window.ErrorBox("Ошибка при открытии.\n" + reason);
    return;
  }
  BeginEntry();
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = loaded;
  }
  CommitEntry();
  ResetSolver();
  m_window.DrawNow();
  LogText("Файл загружен.\r\n");
  // The file is kept as it is, but the user learns at once that it cannot be assembled.
  const std::string why = UnreachableMessage(m_cube);
  if (!why.empty()) m_window.MessageBox(why, kCaption);
}

bool CRunControl::RestoreFile(const std::string& path) {
  if (IsRunning()) return false;
  CCube loaded = m_cube;
  if (LoadCubeFile(path, loaded) != LoadResult::kOk) return false;
  ResetSolver();
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = loaded;
  }
  m_window.DrawNow();
  return true;
}

void CRunControl::OnSave() {
  if (IsRunning()) return;
  const std::optional<std::string> path = m_window.ChooseSaveFile();
  if (!path) return;
  std::string reason;
  if (!SaveCubeFile(*path, m_cube, &reason)) m_window.ErrorBox("Ошибка при записи.\n" + reason);
}

void CRunControl::OnExit() {
  m_window.EndProgram();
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
  BeginEntry();
  ResetSolver();
  m_nStep = 1;
  StartWorker(&CRunControl::ShuffleThread, RunKind::kShuffle);
}

void CRunControl::OnTurn(int face, bool dir) {
  if (IsRunning() || face < 1 || face > 6) return;
  BeginEntry();
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube.TurnFace(face, dir);
  }
  CommitEntry();
  ResetSolver();
  m_nStep = 1;
  LogText("Вручную: ");
  LogMove(face, dir);
  LogText("\r\n");
  m_window.TurnPlayed(face, dir, m_nDelay.load());
}

void CRunControl::OnPlayMoves(const MoveList& moves) {
  if (IsRunning() || moves.empty()) return;
  BeginEntry();
  ResetSolver();
  m_nStep = 1;
  m_moves = moves;
  m_halt = std::stop_source();
  StartWorker(&CRunControl::MovesThread, RunKind::kMoves);
}

void CRunControl::OnStopMoves() {
  // Only the moves worker looks at m_halt; a stale request is replaced at its start.
  if (IsRunning() && m_runKind == RunKind::kMoves) m_halt.request_stop();
}

void CRunControl::OnSetCube(const CCube& cube, const std::string& logLine) {
  if (IsRunning()) return;
  BeginEntry();
  {
    std::lock_guard lock(m_cubeMutex);
    m_cube = cube;
  }
  CommitEntry();
  ResetSolver();
  m_nStep = 1;
  m_window.DrawNow();
  LogText(logLine);
}

void CRunControl::OnUndo() {
  if (IsRunning()) return;
  std::unique_lock lock(m_historyMutex);
  if (m_undo.empty()) return;
  lock.unlock();
  Travel(m_undo, m_redo, "Отменено.\r\n");
}

void CRunControl::OnRedo() {
  if (IsRunning()) return;
  std::unique_lock lock(m_historyMutex);
  if (m_redo.empty()) return;
  lock.unlock();
  Travel(m_redo, m_undo, "Возвращено.\r\n");
}

void CRunControl::Travel(std::deque<CCube>& from, std::deque<CCube>& to, const char* logLine) {
  {
    std::scoped_lock lock(m_historyMutex, m_cubeMutex);
    to.push_back(m_cube);
    if (to.size() > kHistoryDepth) to.pop_front();
    m_cube = from.back();
    from.pop_back();
  }
  ResetSolver();
  m_nStep = 1;
  m_window.DrawNow();
  LogText(logLine);
}

bool CRunControl::CanUndo() const {
  std::lock_guard lock(m_historyMutex);
  return !m_undo.empty();
}

bool CRunControl::CanRedo() const {
  std::lock_guard lock(m_historyMutex);
  return !m_redo.empty();
}

void CRunControl::BeginEntry() {
  std::lock_guard lock(m_historyMutex);
  m_pending = m_cube;
}

void CRunControl::CommitEntry() {
  std::lock_guard lock(m_historyMutex);
  if (!m_pending) return;
  // The file text holds every side of every cubie: equal texts, equal arrangements.
  if (CubeFileText(*m_pending) != CubeFileText(m_cube)) {
    m_undo.push_back(*m_pending);
    if (m_undo.size() > kHistoryDepth) m_undo.pop_front();
    m_redo.clear();
  }
  m_pending.reset();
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
    m_state.delayMs = m_nDelay.load();
    {
      std::lock_guard history(m_historyMutex);
      m_state.canUndo = !m_undo.empty();
      m_state.canRedo = !m_redo.empty();
    }
    ++m_state.revision;
    state = m_state;
  }
  m_window.StateChanged(state);
  CheckStop();
}

void CRunControl::EnableCommands(bool enable) {
  // The whole run is one entry, made before the window hears that it has ended.
  if (enable) CommitEntry();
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

std::string CRunControl::UnreachableMessage(const CCube& cube) {
  return ReachMessage(CheckReachable(cube));
}

std::string CRunControl::ReachMessage(ReachRule rule) {
  const char* reason = nullptr;
  switch (rule) {
    case ReachRule::kReachable: return {};
    case ReachRule::kCentres: reason = "центральные наклейки не совпадают с цветами своих граней."; break;
    case ReachRule::kColourCounts: reason = "каждый цвет должен встречаться ровно девять раз."; break;
    case ReachRule::kPieces:
      reason = "среди рёбер и углов есть несуществующие или повторяющиеся кубики.";
      break;
    case ReachRule::kCornerTwist: reason = "один из углов повёрнут на месте."; break;
    case ReachRule::kEdgeFlip: reason = "одно из рёбер перевёрнуто на месте."; break;
    case ReachRule::kParity: reason = "два кубика переставлены местами."; break;
  }
  if (reason == nullptr) return {};
  return std::string("Этот кубик собрать нельзя: ") + reason;
}

// ---- Worker lifetime --------------------------------------------------------------

void CRunControl::BeginSolveRun(WorkerBody body, RunKind kind) {
  if (IsRunning()) return;
  // The solver would never end its stages on such a cube: say why instead.
  const std::string why = UnreachableMessage(m_cube);
  if (!why.empty()) {
    m_window.MessageBox(why, kCaption);
    return;
  }
  if (m_bNewRun) {
    m_bNewRun = false;
    LogRecord(1, 1);
  }
  BeginEntry();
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
  {
    std::lock_guard lock(m_runMutex);
    m_bRunning = true;
  }
  m_thread = std::thread(&CRunControl::RunWorker, this, body);
}

void CRunControl::RunWorker(WorkerBody body) {
  t_worker = this;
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
  m_clock.Sleep(ms, m_token);
  CheckStop();
}

void CRunControl::WaitWhilePaused() {
  // The window is told outside the pause lock: the window thread takes that lock in
  // OnPause, and a window operation may wait for the window thread.
  bool told = false;
  std::unique_lock lock(m_pauseMutex);
  while (m_bPaused.load() && !m_token.stop_requested()) {
    if (!told) {
      lock.unlock();
      SetPauseWaiting(true);
      told = true;
      lock.lock();
      continue;
    }
    m_bPauseWaiting = true;
    m_pauseCv.wait(lock, m_token, [this] { return !m_bPaused.load(); });
    m_bPauseWaiting = false;
  }
  lock.unlock();
  CheckStop();
  if (told) SetPauseWaiting(false);
}

bool CRunControl::PlayStep() {
  const AssemblyStep step = CAssemblyStepper(*m_pSolver, m_budget).NextStep();
  // Checked before any turn is played, so that a hopeless step plays nothing.
  if (step.overBudget) return false;
  const MoveList& batch = step.moves;
  if (batch.empty()) {
    PublishStage(step.stageBefore);
    return true;
  }
  LogRecord(2, m_nStep);
  for (const Move& move : batch) {
    Turn(move.face, move.dir);
    LogMove(move.face, move.dir);
    // Read afresh for every turn: a delay chosen mid-batch applies from the next turn.
    const int delay = m_nDelay.load();
    m_window.TurnPlayed(move.face, move.dir, delay);
    CheckStop();
    SleepTurn(delay);
  }
  ++m_nStep;
  LogText("\r\n");
  PublishStage(step.stageBefore);
  return true;
}

void CRunControl::SmallStepThread() {
  EnableCommands(false);
  bool withinBudget = true;
  if (!m_pSolver->Finished()) {
    const int before = m_pSolver->Stage();
    withinBudget = PlayStep();
    if (withinBudget && m_pSolver->Stage() != before) {
      m_nStep = 1;
      if (!m_pSolver->Finished()) LogRecord(1, m_pSolver->Stage() + 1);
    }
  }
  EnableCommands(true);
  if (!withinBudget) {
    Abort();
  } else if (m_pSolver->Finished()) {
    Complete();
  }
}

void CRunControl::BigStepThread() {
  EnableCommands(false);
  const int start = m_pSolver->Stage();
  bool withinBudget = true;
  if (!m_pSolver->Finished()) {
    while (withinBudget && m_pSolver->Stage() == start) withinBudget = PlayStep();
    if (withinBudget) m_nStep = 1;
  }
  EnableCommands(true);
  if (!withinBudget) {
    Abort();
  } else if (m_pSolver->Finished()) {
    Complete();
  } else {
    LogRecord(1, m_pSolver->Stage() + 1);
  }
}

void CRunControl::AutoThread() {
  EnableCommands(false);
  while (!m_pSolver->Finished()) {
    WaitWhilePaused();
    const int before = m_pSolver->Stage();
    if (!PlayStep()) {
      EnableCommands(true);
      Abort();
      return;
    }
    if (m_pSolver->Stage() != before) {
      if (m_pSolver->Stage() < 7) LogRecord(1, m_pSolver->Stage() + 1);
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
  LogText("Перемешан.\r\n");
  EnableCommands(true);
}

void CRunControl::MovesThread() {
  EnableCommands(false);
  const std::stop_token halt = m_halt.get_token();
  // Stop() must also cut the pause short: it wakes the sequence's own sleep.
  const std::stop_callback forward(m_token, [this] { m_halt.request_stop(); });
  LogText("Ходы: ");
  bool halted = false;
  for (const Move& move : m_moves) {
    if (halt.stop_requested()) {
      halted = true;
      break;
    }
    Turn(move.face, move.dir);
    LogMove(move.face, move.dir);
    const int delay = m_nDelay.load();
    m_window.TurnPlayed(move.face, move.dir, delay);
    CheckStop();
    m_clock.Sleep(delay, halt);
    CheckStop();
  }
  LogText("\r\n");
  if (halted) LogText("Остановлено.\r\n");
  EnableCommands(true);
}

void CRunControl::Complete() {
  // The solver's finished only says that its last stage has ended; the cube says
  // whether it is really assembled.
  if (!IsSolvedCube(m_cube)) {
    Abort();
    return;
  }
  char text[128];
  std::snprintf(text, sizeof text, "Сборка завершена! (%d поворот(ов))",
                static_cast<int>(m_pSolver->TurnCount()));
  m_window.MessageBox(text, kCaption);
  CheckStop();
  LogRecord(5, 0);
}

void CRunControl::Abort() {
  m_window.MessageBox(kAborted, kCaption);
  CheckStop();
}

void CRunControl::ResetSolver() {
  m_pSolver->Reset();
  m_budget.Reset();
  m_bNewRun = true;
  Publish(true);
}

// ---- The log ----------------------------------------------------------------------

std::string CRunControl::LogText() const {
  std::lock_guard lock(m_logMutex);
  return m_log;
}

void CRunControl::WriteLog(const std::string& piece) {
  {
    std::lock_guard lock(m_logMutex);
    m_log += piece;
  }
  m_window.LogAppend(piece);
  CheckStop();
}

void CRunControl::LogText(const std::string& text) {
  WriteLog(text);
}

void CRunControl::LogMove(int face, bool dir) {
  if (face < 1 || face > 6) return;
  std::string piece(1, static_cast<char>('0' + face));
  piece += dir ? " " : "' ";
  WriteLog(piece);
}

void CRunControl::LogRecord(int kind, std::int32_t number) {
  switch (kind) {
    case 1: WriteLog("Автомат #" + std::to_string(number) + ":\r\n"); break;
    case 2: WriteLog("Шаг " + std::to_string(number) + ": "); break;
    case 3: WriteLog("Перемешан.\r\n"); break;
    case 4: WriteLog("Инициализирован.\r\n"); break;
    case 5:
      WriteLog("Было произведено: " + std::to_string(m_pSolver->TurnCount()) + " поворот(ов).\r\n");
      break;
    default: break;
  }
}
