#pragma once

// Why a cube cannot be assembled, as the user is told: the same message from the run
// control, the facelet reader, the colour editor and the command-line tool.

#include "model/message.h"
#include "solver/reachable.h"

class CCube;

// "Этот кубик собрать нельзя: " and the rule's reason; no message (Empty) for kReachable.
Message ReachMessage(ReachRule rule);
// The message for the first rule that the cube breaks, or none when it can be assembled.
Message UnreachableMessage(const CCube& cube);
