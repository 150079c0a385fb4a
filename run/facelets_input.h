#pragma once

// A facelet string typed or pasted by the user, judged the way cube files are: what
// is wrong with the text itself, or else why its cube cannot be assembled.

#include <string_view>

#include "model/message.h"

class CCube;

enum class FaceletsVerdict {
  kOk,          // the cube is reachable by turns
  kMalformed,   // wrong length or a character that is not a face letter; cube untouched
  kUnsolvable,  // letters fine, colours wrong (counts or a broken rule); the cube holds them
};

struct FaceletsReading {
  FaceletsVerdict verdict = FaceletsVerdict::kOk;
  Message message;  // none (Empty) for kOk
};

// Reads text (see ParseFacelets) into cube and judges it: first the length, then the
// first foreign character, then the colour counts (all six given), then the first
// rule of CheckReachable that the arrangement breaks.
FaceletsReading ReadFacelets(std::string_view text, CCube& cube);
