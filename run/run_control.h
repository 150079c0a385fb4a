#pragma once

// The run control: the cube, the solver, the run state, the move log and the worker
// thread, driven by the window's commands and written against IWindowOps only
// (run/window_ops.h says what this layer may touch).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "model/cube.h"
#include "model/move.h"
#include "run/history.h"
#include "run/learn_session.h"
#include "run/move_log.h"
#include "run/window_ops.h"
#include "solver/reachable.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

// Calendar time and sleeping, so that tests can make time instant and fixed.
class IRunClock {
 public:
  virtual ~IRunClock() = default;
  // The calendar time in whole seconds (the shuffle's seed).
  virtual std::int64_t CalendarSeconds() = 0;
  // Sleeps ms milliseconds, or less: returns at once when stop is requested, before
  // or during the sleep. Returns true when the whole time was slept.
  virtual bool Sleep(int ms, std::stop_token stop) = 0;
};

// The system clock and a real sleep that a stop request cuts short.
class CRealClock : public IRunClock {
 public:
  std::int64_t CalendarSeconds() override;
  bool Sleep(int ms, std::stop_token stop) override;
};

// The keeper of the user's work: the cube, the solver, the run state, the log and
// the worker thread. Every command runs on the window thread and returns at once.
class CRunControl {
 public:
  // clock == nullptr: real time. Neither the window nor the clock is owned; both
  // must outlive the run control. The cube starts solved.
  explicit CRunControl(IWindowOps& window, IRunClock* clock = nullptr);
  // Stops and joins a running worker.
  ~CRunControl();

  CRunControl(const CRunControl&) = delete;
  CRunControl& operator=(const CRunControl&) = delete;

  // The cube the window draws; lock CubeMutex() for one frame while drawing it.
  // A running worker holds the lock for one face turn at a time.
  CCube& Cube();
  std::mutex& CubeMutex();

  // Window start-up, after the view set-up gave the cube its first Init: sets the
  // run state and hands it to the window.
  void Start();

  // Commands. While a worker runs, the commands that start a worker or touch the
  // cube or the solver (New, Open, Save, the steps, Shuffle, the user's own changes)
  // do nothing: the window has them disabled then, and this keeps a late click from
  // racing the worker's last message box.
  void OnNew();
  // Opens the cube file at path (the window chose it, or the command line named it):
  // an error box and nothing changed for a file that cannot be read; a cube that
  // cannot be assembled is taken, and a message says why. True when it was taken.
  bool OnOpen(const std::string& path);
  // The cube kept from the last session: taken when it is a good cube file, with no
  // log line and no message; false, and nothing changed, otherwise.
  bool RestoreFile(const std::string& path);
  // The same for a kept cube already read (the start of a kept learn session).
  void RestoreCube(const CCube& cube);
  // A note that the window itself has to leave in the log (a kept cube set aside);
  // nothing while a worker runs.
  void OnNote(LogNote note);
  // Writes the cube to path (the window has asked before replacing a file); an error
  // box when it cannot. True when written.
  bool OnSave(const std::string& path);
  void OnSmallStep();
  void OnBigStep();
  void OnAuto();
  void OnShuffle();
  void OnPause();
  // The user's own changes to the cube, each one undo entry.
  // One quarter turn by hand, played at once: logged "Вручную: 3' " and a line end,
  // and told to the window as a played turn with the current pace.
  void OnTurn(int face, bool dir);
  // Typed moves, played by a worker at the pace in force as one line "Ходы: 3 6' ";
  // an empty list does nothing.
  void OnPlayMoves(const MoveList& moves);
  // Ends a typed sequence, an automatic run or a big step after the turn being played
  // (its pause, or the pause flag's wait, is cut short): the line is closed,
  // "Остановлено." written and every command available again; the cube stays as it
  // is and the assembler starts afresh. A small step and a shuffle are not stopped.
  void OnStopRun();
  // Puts a whole arrangement on the cube (the colour editor, a pasted string) and
  // writes the note.
  void OnSetCube(const CCube& cube, LogNote note);
  // Back to the cube before the last change, or forward again: "Отменено." or
  // "Возвращено." written. Nothing with no entry to go to.
  void OnUndo();
  void OnRedo();
  bool CanUndo() const;
  bool CanRedo() const;
  // The most entries kept each way; the oldest is dropped beyond it.
  static constexpr std::size_t kHistoryDepth = CHistory::kDepth;

  // Learn mode. OnLearnBegin keeps the cube as it is, to come back to with one undo.
  // OnLearnShow puts a position of the plan of its assembly on the cube, fromStart
  // being the plan's turns that lead there from the cube at OnLearnBegin; `animated`,
  // if any, is the one turn from the position shown before, which the view animates
  // as a turn followed by a pause of delayMs.
  // Nothing is logged meanwhile. OnLearnEnd leaves the cube as it is, makes the whole
  // session one undo entry and writes "Обучение: " with fromStart, and starts the
  // assembler afresh. Any other change of the cube, and any run, ends the session
  // first, as OnLearnEnd does. Nothing while a worker runs.
  // Following along with a cube in hand is such a session too (kFollow): fromStart is
  // then the turns the learner made, OnLearnRepaint puts the cube the learner repainted
  // on within the session, and the line is "Свой кубик: " with the turns and where the
  // cube was repainted.
  using LearnKind = CLearnSession::Kind;
  void OnLearnBegin(LearnKind kind = LearnKind::kLearn);
  void OnLearnRepaint(const CCube& cube);
  void OnLearnShow(const CCube& cube, const std::vector<Move>& fromStart, std::optional<Move> animated,
                   int delayMs = 0);
  void OnLearnEnd();
  bool Learning() const { return m_learn.Open(); }

  // The pace chosen from the menu (pace::IsMenuPace); any other value changes nothing.
  void OnDelay(int ms);

  // Wakes a running worker from any sleep or pause wait, and joins it. After
  // Stop returns, no thread of the run control touches the window. A worker blocked
  // in a window operation is released only by that operation returning: the window
  // makes its operations return at once before it calls Stop on closing.
  void Stop();
  bool IsRunning() const;

  // For front ends without an event loop (the command-line tool, tests; never the
  // window thread of a real window, whose operations the worker waits for): block
  // until the worker has ended, and join it. WaitIdleFor gives up after timeout and
  // then returns false.
  void WaitIdle();
  bool WaitIdleFor(std::chrono::milliseconds timeout);

  // True while the auto worker is held by the pause flag before its next step.
  bool IsPauseWaiting() const;

  // The log since the last New: its records, and their text as the log writes it
  // (mixed case, CR LF, face digits).
  std::vector<LogRecord> LogRecords() const;
  std::string LogText() const;

  // The pace for front ends without the delay menu (any ms >= 0); the menu uses
  // OnDelay.
  void SetDelay(int ms);

  // The state last handed to the window.
  RunState State() const;

  // Run state, for front ends and tests. Step() and Solver() only while no worker
  // runs: during a run the worker is their only user.
  bool Paused() const { return m_bPaused.load(); }
  int Delay() const { return m_nDelay.load(); }
  std::int32_t Step() const { return m_nStep; }
  bool NewRun() const { return m_bNewRun; }
  CSolver& Solver() { return *m_pSolver; }

 private:
  using WorkerBody = void (CRunControl::*)();

  // Step commands: refuse an unsolvable cube, write the first header, start body.
  void BeginSolveRun(WorkerBody body, RunKind kind);
  void StartWorker(WorkerBody body, RunKind kind);
  void RunWorker(WorkerBody body);

  void SmallStepThread();
  void BigStepThread();
  void AutoThread();
  void ShuffleThread();
  void MovesThread();

  // Worker helpers. Each throws CStopped (caught in RunWorker) once Stop() was
  // called, so that the worker leaves without another window operation.
  // Plays one step of the solver. kOverBudget: the step went past the stage group's
  // bound (the cube cannot be assembled) and nothing was played; kHalted: the user
  // stopped the run within the formula, whose line is closed.
  enum class StepOutcome { kPlayed, kOverBudget, kHalted };
  StepOutcome PlayStep();
  // The user asked the run to stop (OnStopRun), or Stop() was called.
  bool Halted() const;
  // The end of a run the user stopped.
  void EndHalted();
  void Turn(int face, bool dir);
  void SleepTurn(int ms);
  void WaitWhilePaused();
  void CheckStop() const;
  // Called by the workers at their start (enable false) and end (enable true): the
  // state of the running worker's kind, or idle, with the commands available then.
  void EnableCommands(bool enable);
  // After the commands were enabled again: the completion box and the total line,
  // or the abort box when the cube did not end assembled.
  void Complete();
  void Abort();

  // What replaced or changed the cube; ResetFor holds the rule of what each resets.
  enum class Change {
    kNew,
    kOpen,
    kRestore,
    kTurn,
    kTyped,
    kShuffle,
    kStopped,
    kSetCube,
    kUndo,
    kRedo,
    kLearned
  };
  void ResetFor(Change change);
  // Puts cube on the cube and applies the reset rule; an undo entry when the change is
  // the user's (not for undo and redo themselves, nor the kept cube at start-up). The
  // caller draws.
  void ReplaceCube(const CCube& cube, Change change);
  void ResetSolver();
  // Ends a learn session, if one is open (OnLearnEnd).
  void EndLearn();

  // The log writers: each keeps the record and tells the window.
  void LogAdd(const LogRecord& record);
  void LogMove(const Move& move);
  void LogCloseLine();

  // Hands the state to the window, with the current pause flag and pace. withSolver
  // first takes the solver's stage and finished: only the solver's user may ask for
  // it (the worker during a run, the window thread otherwise). Called by a worker,
  // throws CStopped once Stop() was called.
  void Publish(bool withSolver);
  // Tells the window when a worker's step moved the solver on from stage `before`.
  void PublishStage(int before);
  void SetPauseWaiting(bool waiting);

  IWindowOps& m_window;
  std::unique_ptr<IRunClock> m_pOwnClock;
  IRunClock& m_clock;

  CCube m_cube;
  std::mutex m_cubeMutex;

  std::unique_ptr<CSolver> m_pSolver;
  // Steps of the current stage group, against the most a solvable cube needs.
  CStepBudget m_budget;
  std::atomic<bool> m_bPaused{false};
  std::int32_t m_nStep = 1;
  std::atomic<int> m_nDelay{100};
  bool m_bNewRun = true;

  CMoveLog m_log;

  // The worker: one at a time. m_stop belongs to the current worker; m_bRunning
  // is cleared by the worker as its very last action, under m_runMutex.
  std::thread m_thread;
  std::stop_source m_stop;
  std::stop_token m_token;
  std::atomic<bool> m_bRunning{false};
  std::mutex m_runMutex;
  std::condition_variable m_idle;

  // The pause wait: OnPause flips m_bPaused under this mutex and notifies.
  std::mutex m_pauseMutex;
  std::condition_variable_any m_pauseCv;
  std::atomic<bool> m_bPauseWaiting{false};

  // The state handed to the window, and the kind of the worker that runs or last ran.
  mutable std::mutex m_stateMutex;
  RunState m_state;
  RunKind m_runKind = RunKind::kIdle;

  CHistory m_history;

  CLearnSession m_learn;

  // The typed sequence that the moves worker plays.
  MoveList m_moves;
  // The user's stop of the current worker: it ends the run, not the worker, which
  // still closes its line, writes its note and makes the commands available again.
  // Stop() requests it too, so that sleeps and the pause wait listen to this alone.
  std::stop_source m_halt;
};
