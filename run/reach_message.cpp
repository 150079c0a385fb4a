#include "run/reach_message.h"

#include "model/cube.h"

std::string ReachMessage(ReachRule rule) {
  const char* reason = nullptr;
  switch (rule) {
    case ReachRule::kReachable: return {};
    case ReachRule::kCentres: reason = "центральные наклейки не совпадают с цветами своих граней."; break;
    case ReachRule::kColourCounts: reason = "каждый цвет должен встречаться ровно девять раз."; break;
    case ReachRule::kPieces:
      reason = "среди рёбер и углов есть несуществующие или повторяющиеся кубики.";
      break;
    case ReachRule::kCornerTwist: reason = "один из углов повёрнут на месте."; break;
    case ReachRule::kEdgeFlip: reason = "одно из рёбер перевёрнуто на месте."; break;
    case ReachRule::kParity: reason = "два кубика переставлены местами."; break;
  }
  if (reason == nullptr) return {};
  return std::string("Этот кубик собрать нельзя: ") + reason;
}

std::string UnreachableMessage(const CCube& cube) {
  return ReachMessage(CheckReachable(cube));
}
