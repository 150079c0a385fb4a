#pragma once

// DRAFT of the public face of the run control; the implementation fills in the
// private part and may add members, but keeps the ones below as they are.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "model/cube.h"
#include "run/window_ops.h"
#include "solver/solver.h"

// Calendar time and sleeping, so that tests can make time instant and fixed.
class IRunClock {
 public:
  virtual ~IRunClock() = default;
  virtual std::int64_t CalendarSeconds() = 0;
};

// The keeper of the user's work: the cube, the solver, the run state, the log and
// the worker thread. Every command runs on the window thread and returns at once.
class CRunControl {
 public:
  // clock == nullptr: real time.
  explicit CRunControl(IWindowOps& window, IRunClock* clock = nullptr);
  // Stops and joins a running worker.
  ~CRunControl();

  // The cube the window draws; lock CubeMutex() for one frame while drawing it.
  CCube& Cube();
  std::mutex& CubeMutex();

  // Window start-up, after the view set-up gave the cube its size and first Init:
  // creates the solver, sets the run state and the button texts.
  void Start();

  // Commands.
  void OnNew();
  void OnOpen();
  void OnSave();
  void OnExit();
  void OnSmallStep();
  void OnBigStep();
  void OnAuto();
  void OnShuffle();
  void OnPause();
  void OnDelay(int menuId);  // ids::kMenuDelay100 .. ids::kMenuDelay500
  void OnLogPanel();

  // Wakes a running worker from any sleep or pause wait, and joins it. After
  // Stop returns, no thread of the run control touches the window.
  void Stop();
  bool IsRunning() const;

  // Everything written to the log since the last New, as written (mixed case, CR LF).
  std::string LogText() const;
};
