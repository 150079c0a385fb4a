/*
 * Keeps two bounded stacks of cubes and one pending cube under a single mutex. Begin stores the
 * cube before a change and Commit makes it an undo entry; Undo and Redo are the same Travel with
 * the stacks swapped. Travel and Push don't lock, so they must be called with the mutex already
 * held.
 */
#include "run/history.h"

void CHistory::Begin(const CCube& before) {
  std::lock_guard lock(m_mutex);
  m_pending = before;
}

void CHistory::Commit(const CCube& after) {
  std::lock_guard lock(m_mutex);
  // A Commit without a Begin changes nothing.
  if (!m_pending) return;
  if (!(*m_pending == after)) {
    Push(m_undo, *m_pending);
    m_redo.clear();
  }
  m_pending.reset();
}

std::optional<CCube> CHistory::Undo(const CCube& current) {
  std::lock_guard lock(m_mutex);
  return Travel(m_undo, m_redo, current);
}

std::optional<CCube> CHistory::Redo(const CCube& current) {
  std::lock_guard lock(m_mutex);
  return Travel(m_redo, m_undo, current);
}

bool CHistory::CanUndo() const {
  std::lock_guard lock(m_mutex);
  return !m_undo.empty();
}

bool CHistory::CanRedo() const {
  std::lock_guard lock(m_mutex);
  return !m_redo.empty();
}

std::optional<CCube> CHistory::Travel(std::deque<CCube>& from, std::deque<CCube>& to, const CCube& current) {
  if (from.empty()) return std::nullopt;
  CCube target = from.back();
  from.pop_back();
  Push(to, current);
  return target;
}

void CHistory::Push(std::deque<CCube>& entries, const CCube& cube) {
  entries.push_back(cube);
  // The 101st entry pushes out the front one.
  if (entries.size() > kDepth) entries.pop_front();
}
