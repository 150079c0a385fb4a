#pragma once

// How each sticker is shown for a stage of the assembly, given the role of each piece
// (worked out by learn/roles.h): what the step is about and the stage's own pieces in
// colour, what earlier stages built paler, what comes later in one grey. Plain
// computation: no drawing, no toolkit.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/cube.h"

namespace view {

enum class PieceRole {
  kFocus,        // what the step is about
  kToDo,         // the stage's own pieces
  kDone,         // built by the stages before
  kNotYet,       // left for the stages after
  kOrientation,  // the stage's own, but only which way its top colour looks matters
};

enum class StickerLook {
  kFull,  // its colour
  kPale,  // its colour mixed toward a light grey: the same hue, never darker
  kGrey,  // the one grey of every piece not yet worked on
};

// Index of slot x, y, z (each 0..2), and its bit in StageMask's sets.
constexpr std::size_t SlotIndex(int x, int y, int z) {
  return static_cast<std::size_t>(x * 9 + y * 3 + z);
}
constexpr std::uint32_t SlotBit(int x, int y, int z) {
  return std::uint32_t{1} << SlotIndex(x, y, z);
}

// What one cube drawn masked needs: the solver's stage 0..6 (the log's automaton is
// stage + 1), the role of the piece in each slot, and the places of the step's
// pieces, one bit per slot (SlotBit). A stage outside 0..6 masks nothing.
struct StageMask {
  int stage = -1;
  // The pieces now in these slots are what the step is about.
  std::uint32_t focus = 0;
  // The places outlined thinly: where the step's piece belongs.
  std::uint32_t homes = 0;
  // By SlotIndex.
  std::array<PieceRole, 27> roles = Uniform(PieceRole::kToDo);
  bool On() const { return stage >= 0 && stage <= 6; }
  PieceRole RoleAt(int x, int y, int z) const { return roles[SlotIndex(x, y, z)]; }
  friend bool operator==(const StageMask&, const StageMask&) = default;

 private:
  static constexpr std::array<PieceRole, 27> Uniform(PieceRole role) {
    std::array<PieceRole, 27> all{};
    all.fill(role);
    return all;
  }
};

// The role of the piece in slot x, y, z under the mask (kToDo for every piece when
// the mask is off).
inline PieceRole RoleOf(int x, int y, int z, const StageMask& mask) {
  return mask.On() ? mask.RoleAt(x, y, z) : PieceRole::kToDo;
}

// How the sticker on `side` (0..5, as the model numbers them) of the piece in slot
// x, y, z of `cube` is shown.
inline StickerLook LookOf(const CCube& cube, int x, int y, int z, int side, const StageMask& mask) {
  // The centres name the faces' colours, which every stage is assembled against.
  if ((x == 1) + (y == 1) + (z == 1) == 2) return StickerLook::kFull;
  switch (RoleOf(x, y, z, mask)) {
    case PieceRole::kFocus:
    case PieceRole::kToDo: return StickerLook::kFull;
    case PieceRole::kDone: return StickerLook::kPale;
    case PieceRole::kNotYet: return StickerLook::kGrey;
    case PieceRole::kOrientation:
      // Only the sticker of the top colour counts: the top centre's.
      return cube.GetCubieColor(x, y, z, side) == cube.GetCubieColor(1, 2, 1, 5) ? StickerLook::kFull
                                                                                 : StickerLook::kGrey;
  }
  return StickerLook::kFull;
}

}  // namespace view
