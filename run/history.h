#pragma once

// Undo and redo of the user's work: whole cubes kept as values, newest last.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "model/cube.h"

// Safe to use from the window thread and a worker at once: a run begins its entry on
// the window thread and commits it on the worker.
class CHistory {
 public:
  // The most entries kept each way; the oldest is dropped beyond it.
  static constexpr std::size_t kDepth = 100;

  // Keeps the cube as it is before a change.
  void Begin(const CCube& before);
  // Ends the change begun last: the cube before it becomes an undo entry, and what
  // could be redone is dropped, only when the cube did change. A change that changed
  // nothing (New on a solved cube, a step that played nothing) leaves both as they were.
  void Commit(const CCube& after);

  // The cube to go back to, or forward to again, with `current` kept to return to;
  // nothing when there is no entry that way.
  std::optional<CCube> Undo(const CCube& current);
  std::optional<CCube> Redo(const CCube& current);

  bool CanUndo() const;
  bool CanRedo() const;

 private:
  static std::optional<CCube> Travel(std::deque<CCube>& from, std::deque<CCube>& to, const CCube& current);
  static void Push(std::deque<CCube>& entries, const CCube& cube);

  mutable std::mutex m_mutex;
  std::deque<CCube> m_undo;
  std::deque<CCube> m_redo;
  std::optional<CCube> m_pending;
};
