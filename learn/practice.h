#pragma once

// Practice: how far the learner's own cube has got in a stage, judged by the stage's
// goal and not by one formula, and the cases to practise a stage on.

#include <cstdint>
#include <optional>

#include "model/cube.h"

namespace learn {

struct StageProgress {
  int stage = 0;               // 0..6
  int done = 0;                // the stage's four pieces home and the right way round (its goal's own sense)
  bool earlierIntact = false;  // every piece of the stages before it done
  // The stage's goal holds with the earlier stages intact: for the last stage, the
  // cube is assembled.
  bool complete = false;
};

// How far `cube` has got in `stage` (0..6).
StageProgress JudgeStage(const CCube& cube, int stage);

// The first stage whose goal does not hold on the cube, the earlier ones holding; 7
// for an assembled cube.
int FirstOpenStage(const CCube& cube);

// A cube to practise `stage` on: a scrambled cube, made from `seed`, taken through the
// lesson's steps up to the first step of that stage, so that the earlier stages are
// done and that one is not. Reachable by construction, and the same for the same seed.
// None only for a stage outside 0..6.
std::optional<CCube> MakeCase(int stage, std::uint64_t seed);

}  // namespace learn
