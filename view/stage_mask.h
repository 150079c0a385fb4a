#pragma once

// Which pieces matter in a stage of the assembly, and how each sticker is shown for
// it: a learner sees the pieces the stage works on in colour, what earlier stages
// built dimmed, and what comes later in one grey. The roles are read from each
// piece's own colours against the centres of the cube as it is, so they travel with
// the pieces through every turn. Plain computation: no drawing, no toolkit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/cube.h"

namespace view {

// What one cube drawn masked needs: the solver's stage 0..6 (the log's automaton is
// stage + 1) and the places of the step's pieces, one bit per slot (SlotBit). A stage
// outside 0..6 masks nothing.
struct StageMask {
  int stage = -1;
  // The pieces now in these slots are what the step is about.
  std::uint32_t focus = 0;
  // The places outlined thinly: where the step's piece belongs.
  std::uint32_t homes = 0;
  bool On() const { return stage >= 0 && stage <= 6; }
  friend bool operator==(const StageMask&, const StageMask&) = default;
};

enum class PieceRole {
  kFocus,        // what the step is about
  kToDo,         // the stage's own pieces
  kDone,         // built by the stages before
  kNotYet,       // left for the stages after
  kOrientation,  // the stage's own, but only which way its top colour looks matters
};

enum class StickerLook {
  kFull,  // its colour
  kHalf,  // its colour at half brightness
  kGrey,  // the one grey of every piece not yet worked on
};

// Bit of slot x, y, z (each 0..2) in StageMask's sets.
constexpr std::uint32_t SlotBit(int x, int y, int z) {
  return std::uint32_t{1} << (x * 9 + y * 3 + z);
}
// The slot of a place named in face letters as the learner holds the cube ("UF",
// "DFR", "U" for a centre); false for any other text.
bool PlaceSlot(std::string_view place, CCube::Slot& slot);
// The bits of the places; names that are no place are left out.
std::uint32_t PlaceBits(const std::vector<std::string>& places);

// The mask of a step of `stage` about the pieces at `focus`, whose piece belongs at
// `home` (empty: none), as a plan's explanation names them.
StageMask MaskForStep(int stage, const std::vector<std::string>& focus, const std::string& home);

// Where the pieces that stood at `places` in `before` stand in `now`, found by their
// colours: a step's pieces followed through the turns of its formula. A place whose
// piece cannot be found is kept as it is.
std::uint32_t FollowPieces(const CCube& before, std::uint32_t places, const CCube& now);

// The role of the piece in slot x, y, z under the mask (kToDo for every piece when
// the mask is off, and for the core).
PieceRole RoleOf(const CCube& cube, int x, int y, int z, const StageMask& mask);
// How the sticker on `side` (0..5, as the model numbers them) of the piece in slot
// x, y, z is shown.
StickerLook LookOf(const CCube& cube, int x, int y, int z, int side, const StageMask& mask);

}  // namespace view
