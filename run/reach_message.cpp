/*
 * Turns the outcome of the reachability check into a message, with the broken rule's reason nested
 * in the general one.
 */
#include "run/reach_message.h"

#include "model/cube.h"

Message ReachMessage(ReachRule rule) {
  // Doubles as the "no reason found" mark: a rule that matches no case leaves it unchanged and
  // gets an empty message.
  MessageId reason = MessageId::kValue;
  switch (rule) {
    case ReachRule::kReachable: return {};
    case ReachRule::kCentres: reason = MessageId::kReachCentres; break;
    case ReachRule::kColourCounts: reason = MessageId::kReachColourCounts; break;
    case ReachRule::kPieces: reason = MessageId::kReachPieces; break;
    case ReachRule::kCornerTwist: reason = MessageId::kReachCornerTwist; break;
    case ReachRule::kEdgeFlip: reason = MessageId::kReachEdgeFlip; break;
    case ReachRule::kParity: reason = MessageId::kReachParity; break;
  }
  if (reason == MessageId::kValue) return {};
  return Message::Of(MessageId::kUnreachable, {Message::Of(reason)});
}

Message UnreachableMessage(const CCube& cube) {
  return ReachMessage(CheckReachable(cube));
}
