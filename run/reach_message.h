#pragma once

// Why a cube cannot be assembled, in the words the user reads: the same sentence from
// the run control, the facelet reader, the colour editor and the command-line tool.

#include <string>

#include "model/user_text.h"
#include "solver/reachable.h"

class CCube;

// The caption of the boxes that say how an assembly went, and the box of a run that
// found it could not go on.
inline constexpr const char* kMessageCaption = USER_TEXT_NOOP("run", "Внимание");
inline constexpr const char* kAbortedMessage =
    USER_TEXT_NOOP("run", "Сборка прервана: кубик собрать нельзя.");

// "Этот кубик собрать нельзя: " and the rule's reason; empty for kReachable.
std::string ReachMessage(ReachRule rule);
// The message for the first rule that the cube breaks, or empty when it can be assembled.
std::string UnreachableMessage(const CCube& cube);
