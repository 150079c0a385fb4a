#pragma once

// A learn session's own record: whether one is open, of which kind, the turns from
// its start to the cube shown and where the learner repainted the cube, and the one
// log line it leaves. The run control owns the cube, the undo entry and the log, and
// asks this unit what the session allows and what its line is.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/move.h"
#include "run/move_log.h"

class CLearnSession {
 public:
  // Learn mode's timeline, or following along with a cube in hand.
  enum class Kind { kLearn, kFollow };

  // Opens a session; false when one is open already.
  bool Begin(Kind kind);
  bool Open() const { return m_bOpen; }

  // The cube shown is the session's start after `fromStart`; false when no session is
  // open.
  bool Show(const std::vector<Move>& fromStart);
  // The learner repainted the cube after the turns made so far: only within a
  // follow-along session (false otherwise).
  bool Repaint();

  // Closes the session; its line ("Обучение: ", "Свой кубик: "), or none when it left
  // no turn and no repaint. Nothing to close: none.
  std::optional<LogRecord> End();

 private:
  bool m_bOpen = false;
  Kind m_kind = Kind::kLearn;
  std::vector<Move> m_moves;
  std::vector<std::size_t> m_repaints;
};
