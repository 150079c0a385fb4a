#pragma once

// A guide's session kept beside the kept cube while it is open (learn mode, following
// along with a cube in hand), so that after a crash the program opens it again where
// the learner was: which guide, the cube its session began with, how far the learner
// got. A short text file of keyed lines that the program writes itself; reading it
// takes exactly that form and nothing else.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/cube.h"
#include "model/move.h"

struct KeptGuide {
  enum class Mode { kLearn, kFollow };
  // How far a learner following along has got: holding the cube, turning, comparing
  // at the end of a stage, or done.
  enum class Phase { kHold, kTurn, kCheck, kDone };

  Mode mode = Mode::kLearn;
  // The cube the session began with: its one undo entry goes back to it.
  CCube start;
  // Learn mode: the plan's turns played (the marker).
  int marker = 0;
  // Following along: the phase, every turn the learner made, where the learner
  // repainted the cube (counts of the turns before it, in order), and the cube the
  // last repaint gave, from which the plan in force starts (start when none).
  Phase phase = Phase::kHold;
  std::vector<Move> made;
  std::vector<std::size_t> repaints;
  CCube repainted;

  friend bool operator==(const KeptGuide&, const KeptGuide&) = default;
};

// The most a reader takes: a learner's turns over many repaints fit many times over,
// and a huge file costs no more than this.
inline constexpr std::size_t kKeptGuideReadLimit = 1 << 20;

std::string KeptGuideText(const KeptGuide& guide);

// The guide in text as KeptGuideText writes it (a final line break or none); nothing
// for any other text: another program's, a newer one's, cut short or damaged.
std::optional<KeptGuide> ParseKeptGuide(std::string_view text);
