/*
 * Turns the pause after a quarter turn into an eased animation, computed afresh from the time the
 * caller passes in, so no timer runs here.
 */
#include "app/turn_animation.h"

#include <algorithm>

namespace {

constexpr int kMaxMs = 250;
constexpr int kShortestMs = 20;

}  // namespace

int CTurnAnimation::DurationMs(int delayMs) {
  // A pause of 100 gives 60; 500 gives 300, cut to 250; 30 gives 18, which is under the shortest
  // and becomes 0, no animation.
  const int ms = std::min(delayMs * 6 / 10, kMaxMs);
  return ms < kShortestMs ? 0 : ms;
}

bool CTurnAnimation::Start(int face, bool dir, int delayMs, Clock::time_point now) {
  return StartFor(face, dir, DurationMs(delayMs), now);
}

bool CTurnAnimation::StartFor(int face, bool dir, int ms, Clock::time_point now) {
  m_bActive = ms > 0;
  m_nFace = face;
  m_bDir = dir;
  m_start = now;
  m_length = std::chrono::milliseconds(ms);
  return m_bActive;
}

bool CTurnAnimation::Active(Clock::time_point now) const {
  return m_bActive && now - m_start < m_length;
}

std::optional<view::LayerTurn> CTurnAnimation::At(Clock::time_point now) const {
  if (!Active(now)) return std::nullopt;
  // Active has already ruled out a zero length, so the division is sound.
  const float t = std::chrono::duration<float>(now - m_start) / std::chrono::duration<float>(m_length);
  // Eased: the layer starts and stops gently, as a hand turns it.
  const float eased = t * t * (3.0f - 2.0f * t);
  return view::TurnStill(m_nFace, m_bDir, eased);
}

std::optional<Move> CTurnAnimation::Turn(Clock::time_point now) const {
  if (!Active(now)) return std::nullopt;
  return Move{m_nFace, m_bDir};
}
