#pragma once

// What the learner sees at the marker of a timeline, worked out once for every front
// end: the cube, the turn to play next, the stage, the roles of the pieces and the
// words of the step.

#include <optional>
#include <vector>

#include "learn/explain.h"
#include "learn/timeline.h"
#include "model/cube.h"
#include "model/move.h"
#include "view/stage_mask.h"

namespace learn {

struct LearnFrame {
  CCube cube;                // the plan's start after the turns before the marker
  std::optional<Move> next;  // the turn to play next; none at the end
  int stage = 7;             // the stage of the formula at the marker; 7 at the end
  int step = -1;             // that formula's step in the plan; -1 at the end or for a plan without a turn
  // The stage's roles, with the step's pieces in focus wherever the formula has taken
  // them so far and the place its piece belongs outlined; off at the end.
  view::StageMask mask;
  StepExplanation words;  // the step's words; empty when step is -1
  // The stage whose last turn is the one just before the marker: the cube shows that
  // stage done. -1 anywhere else.
  int endedStage = -1;
};

// The frame at the timeline's marker; `words` are the plan's steps explained
// (ExplainPlan), in the learner's language.
LearnFrame FrameAt(const CTimeline& timeline, const std::vector<StepExplanation>& words);

}  // namespace learn
