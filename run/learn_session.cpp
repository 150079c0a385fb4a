/*
 * Tracks one session at a time: Begin opens it with empty lists, Show and Repaint fill them, and
 * End closes it and moves them into a log record.
 */
#include "run/learn_session.h"

#include <utility>

bool CLearnSession::Begin(Kind kind) {
  if (m_bOpen) return false;
  m_bOpen = true;
  m_kind = kind;
  m_moves.clear();
  m_repaints.clear();
  return true;
}

bool CLearnSession::Show(const std::vector<Move>& fromStart) {
  if (!m_bOpen) return false;
  // Replaces the whole list, as fromStart counts from the session's start.
  m_moves = fromStart;
  return true;
}

bool CLearnSession::Repaint() {
  if (!m_bOpen || m_kind != Kind::kFollow) return false;
  // After four turns this stores 4.
  m_repaints.push_back(m_moves.size());
  return true;
}

std::optional<LogRecord> CLearnSession::End() {
  if (!m_bOpen) return std::nullopt;
  m_bOpen = false;
  if (m_moves.empty() && m_repaints.empty()) return std::nullopt;
  if (m_kind == Kind::kFollow)
    return LogRecord::Followed(std::exchange(m_moves, {}), std::exchange(m_repaints, {}));
  return LogRecord::Learned(std::exchange(m_moves, {}));
}
