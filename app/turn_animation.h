#pragma once

#include <chrono>
#include <optional>

#include "model/move.h"
#include "view/cube_draw.h"

// The quarter turn the view is showing, if any. The model has already turned when a
// turn is reported; the animation only tells how far back to draw its layer.
class CTurnAnimation {
 public:
  using Clock = std::chrono::steady_clock;

  // The part of the pause after a turn that its animation takes: 60 %, at most
  // 250 ms, so that it ends before the next turn. Below a frame or so (no pause, a
  // shuffle's short ones) the turn just shows in its new place.
  static int DurationMs(int delayMs);

  // A turn was played with this pause after it; replaces a turn still showing.
  // Returns whether it is animated.
  bool Start(int face, bool dir, int delayMs, Clock::time_point now);
  // The same with the animation's own length, for a learner's slow pace.
  bool StartFor(int face, bool dir, int durationMs, Clock::time_point now);
  void Stop() { m_bActive = false; }
  bool Active(Clock::time_point now) const;
  // The layer as it is to be drawn now; nothing once the turn has ended.
  std::optional<view::LayerTurn> At(Clock::time_point now) const;
  // The turn being shown, face and direction; nothing once it has ended.
  std::optional<Move> Turn(Clock::time_point now) const;

 private:
  bool m_bActive = false;
  int m_nFace = 0;
  bool m_bDir = true;
  Clock::time_point m_start;
  Clock::duration m_length{};
};
