/*
 * Works out what a learner sees at the timeline's marker. The cube, the next turn and the ended
 * stage are set before the early return, so they also hold at the end. The current formula's
 * stage, step, words and mask come after it.
 */
#include "learn/frame.h"

#include <algorithm>
#include <cstdint>

#include "learn/place.h"
#include "learn/roles.h"

namespace learn {

LearnFrame FrameAt(const CTimeline& timeline, const std::vector<StepExplanation>& words) {
  LearnFrame frame;
  frame.cube = timeline.Cube();
  frame.next = timeline.NextMove();
  const int formula = timeline.FormulaAtMarker();
  if (formula >= 0 && timeline.Marker() > 0) {
    // The formula that played the turn before the marker.
    const auto& formulas = timeline.Formulas();
    const auto played = std::find_if(formulas.begin(), formulas.end(),
                                     [&](const CTimeline::Formula& f) { return timeline.Marker() <= f.End(); });
    // With formulas ending at turns 4 and 9, marker 4 finds the first, just played out; marker 5
    // finds the second, still running.
    if (played != formulas.end() && played->End() == timeline.Marker()) {
      const bool atEnd = timeline.Marker() >= timeline.Turns();
      if (atEnd || formulas[static_cast<std::size_t>(formula)].stage != played->stage) frame.endedStage = played->stage;
    }
  }
  if (formula < 0 || timeline.Marker() >= timeline.Turns()) return frame;
  const CTimeline::Formula& at = timeline.Formulas()[static_cast<std::size_t>(formula)];
  frame.stage = at.stage;
  frame.step = at.step;
  const auto step = static_cast<std::size_t>(at.step);
  if (step >= words.size()) return frame;
  frame.words = words[step];
  // The words give the places before the step; its pieces may have moved since.
  const std::uint32_t focus =
      FollowPieces(timeline.CubeAt(at.first), PlaceBits(frame.words.focus), frame.cube);
  // The focus follows its pieces, but the outlined place is the destination and stays fixed; 0
  // outlines none.
  frame.mask = MaskOf(frame.cube, at.stage, focus, frame.words.piece ? PlaceBit(*frame.words.piece) : 0);
  return frame;
}

}  // namespace learn
