#pragma once

// run/: the commands, the run state, the worker threads, the cube file and the move
// log. This layer uses model/ and solver/ and the standard library only; it talks to
// whatever shows it (the Qt window in app/, the headless tool in cli/, the tests)
// through IWindowOps below and nothing else. It knows no controls, menus, captions or
// check marks: it says what is going on, and the window decides how to show it.

#include <cstdint>
#include <string>

#include "model/message.h"
#include "run/move_log.h"

// What is running. Idle: no worker; the others name the worker that runs (kMoves:
// a sequence of moves that the user typed).
enum class RunKind { kIdle, kShuffle, kSmallStep, kBigStep, kAuto, kMoves };

// The commands the user may give now. The rest (Exit, the pace, the window's own
// view and log panel) are always available.
struct RunCommands {
  bool file = true;  // New, Open, Save
  bool smallStep = true;
  bool bigStep = true;
  bool autoRun = true;
  bool shuffle = true;
  bool pause = true;  // Pause and Continue
  // The user's own changes: manual turns, typed moves, the colour editor, pasting a
  // facelet string, undo and redo (these two also need an entry to go to).
  bool edit = true;

  // While a worker of this kind runs, nothing that starts another worker or changes
  // the cube or the solver is available; an automatic run keeps Pause, the others
  // do not. Idle: everything.
  static constexpr RunCommands During(RunKind kind);

  friend bool operator==(const RunCommands&, const RunCommands&) = default;
};

constexpr RunCommands RunCommands::During(RunKind kind) {
  if (kind == RunKind::kIdle) return RunCommands{};
  return RunCommands{.file = false,
                     .smallStep = false,
                     .bigStep = false,
                     .autoRun = false,
                     .shuffle = false,
                     .pause = kind == RunKind::kAuto,
                     .edit = false};
}

// Everything the window shows of the run, as one value. Each IWindowOps::StateChanged
// carries the whole of it.
struct RunState {
  RunKind kind = RunKind::kIdle;
  // The pause flag. It outlives runs: an automatic run started while it is set waits
  // before its first step.
  bool paused = false;
  // An automatic run is held by the pause flag before its next step.
  bool pauseWaiting = false;
  // The pause after each turn of a solve run (100..500 from the menu); a shuffle
  // pauses a twentieth of it.
  int delayMs = 100;
  // The solver: its stage 0..7 and whether it has ended its last stage.
  int stage = 0;
  bool finished = false;
  RunCommands commands;
  // The undo history holds an entry to go back to, or one to go forward to again.
  bool canUndo = false;
  bool canRedo = false;
  // The turns the automatic run that runs or last ran plays in all, worked out on a
  // copy of the cube when it started; 0 before the first one.
  int plannedTurns = 0;
  // Learn mode has the cube: it shows a position of the plan of its assembly, and the
  // user's other changes and the runs end that first.
  bool learning = false;
  // Grows with every state handed out. The window thread and a worker may both hand
  // one out at nearly the same time, and the window may get them in either order:
  // it keeps the state with the highest revision and drops an older one.
  std::uint64_t revision = 0;

  friend bool operator==(const RunState&, const RunState&) = default;
};

// The window as the run control sees it: notifications only. It chooses files and
// ends the program itself; the run control only tells it what happened. What the
// user reads comes as message records (model/message.h), said in the user's language
// by the window. Every operation may be called from the window thread or from a worker; an
// implementation runs it on the window thread and returns when it is done, except
// TurnPlayed, which returns at once.
class IWindowOps {
 public:
  virtual ~IWindowOps() = default;

  // The run state changed (a run began or ended, pause, pace, the solver's stage).
  virtual void StateChanged(const RunState& state) = 0;

  // The move log (run/move_log.h). LogCleared empties it (New); LogAdded puts a
  // record at its end; LogUpdated hands the last record again after it grew by a
  // move or its line was closed. Each costs the size of one record, not of the log.
  virtual void LogCleared() = 0;
  virtual void LogAdded(const LogRecord& record) = 0;
  virtual void LogUpdated(const LogRecord& record) = 0;

  // A worker has just applied this turn to the cube (face 1..6, dir true clockwise
  // seen from outside the face) and will pause delayMs before its next one. The view
  // shows the new state later, on the window thread; returns at once.
  virtual void TurnPlayed(int face, bool dir, int delayMs) = 0;
  // Paint the 3D view now (called on the window thread only): the cube changed at
  // once (New, Open).
  virtual void DrawNow() = 0;

  // Modal box owned by the main window, with one OK button; returns when closed.
  virtual void MessageBox(const Message& text, const Message& caption) = 0;
  // Modal box with the error icon, captioned with the application's name.
  virtual void ErrorBox(const Message& text) = 0;
};
