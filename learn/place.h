#pragma once

// A place of the cube as a value: the slot x, y, z (each 0..2) of a piece, and the
// colours of the piece that stands there. Names in face letters are made only for
// output.

#include <cstdint>
#include <string>
#include <vector>

#include "model/cube.h"

namespace learn {

struct Place {
  int x = 1, y = 1, z = 1;
  friend bool operator==(const Place&, const Place&) = default;
};

// The faces 1..6 that a place touches, in naming order: U/D, F/B, R/L.
std::vector<int> PlaceFaces(const Place& place);
// "UF", "DFR", "U" for a centre: the faces as the learner holds the cube, U/D first,
// then F/B, then R/L.
std::string PlaceName(const Place& place);
// Bit of the place in a set of slots (view::SlotBit).
std::uint32_t PlaceBit(const Place& place);
std::uint32_t PlaceBits(const std::vector<Place>& places);

// The colour codes of the piece at the place, one for each face it touches, sorted.
std::vector<int> PieceColours(const CCube& cube, const Place& place);
// The colours of the centres of the faces the place touches, sorted: a piece whose
// colours these are belongs there.
std::vector<int> HomeColours(const CCube& cube, const Place& place);

// Where the pieces that stood at `places` in `before` stand in `now`, found by their
// colours: a step's pieces followed through the turns of its formula. A place whose
// piece cannot be found is kept as it is.
std::uint32_t FollowPieces(const CCube& before, std::uint32_t places, const CCube& now);

}  // namespace learn
