#pragma once

// The paces the menu offers: 100..500 ms in steps of 100. The run control, the window
// and the kept settings all hold to this one rule.

namespace pace {
inline constexpr int kFirst = 100;
inline constexpr int kLast = 500;
inline constexpr int kStep = 100;
inline constexpr int kDefault = kFirst;

// Whether ms is one of the menu's paces.
constexpr bool IsMenuPace(int ms) {
  return ms >= kFirst && ms <= kLast && ms % kStep == 0;
}
}  // namespace pace
