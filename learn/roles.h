#pragma once

// Which pieces matter in a stage of the assembly: a learner sees the pieces the stage
// works on in colour, what earlier stages built paler, and what comes later in one
// grey. The roles are read from each piece's own colours against the centres of the
// cube as it is, so they travel with the pieces through every turn.

#include <cstdint>

#include "model/cube.h"
#include "view/stage_mask.h"

namespace learn {

using view::PieceRole;

// The role of the piece in slot x, y, z in `stage` (0..6; any other stage gives kToDo
// to every piece, as it does to the core) when the pieces at `focus` are what the step
// is about.
PieceRole RoleOf(const CCube& cube, int x, int y, int z, int stage, std::uint32_t focus = 0);

// The mask the view draws `cube` with in `stage`: the role of every piece, the focus,
// and the places outlined thinly (`homes`).
view::StageMask MaskOf(const CCube& cube, int stage, std::uint32_t focus = 0, std::uint32_t homes = 0);

}  // namespace learn
