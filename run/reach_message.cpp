#include "run/reach_message.h"

#include "model/cube.h"

std::string ReachMessage(ReachRule rule) {
  const char* reason = nullptr;
  switch (rule) {
    case ReachRule::kReachable: return {};
    case ReachRule::kCentres:
      reason = USER_TEXT_NOOP("run", "центральные наклейки не совпадают с цветами своих граней.");
      break;
    case ReachRule::kColourCounts:
      reason = USER_TEXT_NOOP("run", "каждый цвет должен встречаться ровно девять раз.");
      break;
    case ReachRule::kPieces:
      reason = USER_TEXT_NOOP("run", "среди рёбер и углов есть несуществующие или повторяющиеся кубики.");
      break;
    case ReachRule::kCornerTwist: reason = USER_TEXT_NOOP("run", "один из углов повёрнут на месте."); break;
    case ReachRule::kEdgeFlip: reason = USER_TEXT_NOOP("run", "одно из рёбер перевёрнуто на месте."); break;
    case ReachRule::kParity: reason = USER_TEXT_NOOP("run", "два кубика переставлены местами."); break;
  }
  if (reason == nullptr) return {};
  return UserText("run", "Этот кубик собрать нельзя: ") + UserText("run", reason);
}

std::string UnreachableMessage(const CCube& cube) {
  return ReachMessage(CheckReachable(cube));
}
