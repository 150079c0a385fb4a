#pragma once

// A mode that guides the user through the assembly on the cube on screen (learn mode,
// following along with a cube in hand): the window and the view ask the open one what
// to show, and the window opens one at a time.

#include <optional>

#include "model/move.h"
#include "run/window_ops.h"
#include "view/stage_mask.h"

class QWidget;

class IGuide {
 public:
  virtual ~IGuide() = default;

  // The panel under the view, shown while the guide is open.
  virtual QWidget* Panel() const = 0;
  virtual bool IsOpen() const = 0;
  // False when it cannot open (the user has been told why).
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // The run state changed: a run or another change of the cube may end the guide.
  virtual void ShowState(const RunState& state) = 0;

  // The turn the arrow on the cube shows, if any.
  virtual std::optional<Move> NextMove() const = 0;
  // Which pieces are drawn in colour.
  virtual view::StageMask Mask() const = 0;
  // The stage the status line names while the guide is open; nothing: the cube's own.
  virtual std::optional<int> ShownStage() const = 0;
  // How long the view animates one of the guide's turns, given the pause after it: a
  // learner's pace is slow on purpose, and the turn takes most of it.
  virtual int TurnMs(int delayMs) const { return delayMs * 7 / 10; }
};
