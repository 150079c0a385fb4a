/*
 * Reduces a slot to the faces it touches, and builds names, set bits and colour lists from them. A
 * piece is known by its sorted colours, so it can be found whichever way round it sits. The same
 * list taken from the centres instead tells which piece belongs in a slot.
 */
#include "learn/place.h"

#include <algorithm>

namespace learn {

namespace {

constexpr char kLetters[7] = {'?', 'D', 'F', 'R', 'B', 'L', 'U'};
// The centre slot of each face 1..6.
constexpr Place kCentres[7] = {{1, 1, 1}, {1, 0, 1}, {1, 1, 2}, {2, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 2, 1}};

}  // namespace

std::vector<int> PlaceFaces(const Place& s) {
  std::vector<int> faces;
  if (s.y == 2) faces.push_back(6);
  if (s.y == 0) faces.push_back(1);
  if (s.z == 2) faces.push_back(2);
  if (s.z == 0) faces.push_back(4);
  if (s.x == 2) faces.push_back(3);
  if (s.x == 0) faces.push_back(5);
  return faces;
}

std::string PlaceName(const Place& place) {
  std::string name;
  for (const int f : PlaceFaces(place)) name += kLetters[f];
  return name;
}

std::uint32_t PlaceBit(const Place& p) {
  // The index runs from 0 to 26, so 32 bits hold every slot: {1, 2, 2} gives 9 + 6 + 2 = 17.
  return std::uint32_t{1} << (p.x * 9 + p.y * 3 + p.z);
}

std::uint32_t PlaceBits(const std::vector<Place>& places) {
  std::uint32_t bits = 0;
  for (const Place& p : places) bits |= PlaceBit(p);
  return bits;
}

std::vector<int> PieceColours(const CCube& cube, const Place& s) {
  std::vector<int> colours;
  // Faces count from 1 here but from 0 in GetCubieColor, hence f - 1.
  for (const int f : PlaceFaces(s)) colours.push_back(cube.GetCubieColor(s.x, s.y, s.z, f - 1));
  std::sort(colours.begin(), colours.end());
  return colours;
}

std::vector<int> HomeColours(const CCube& cube, const Place& s) {
  std::vector<int> colours;
  for (const int f : PlaceFaces(s)) {
    const Place c = kCentres[f];
    colours.push_back(cube.GetCubieColor(c.x, c.y, c.z, f - 1));
  }
  std::sort(colours.begin(), colours.end());
  return colours;
}

std::uint32_t FollowPieces(const CCube& before, std::uint32_t places, const CCube& now) {
  std::uint32_t out = 0;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const Place from{x, y, z};
        if ((places & PlaceBit(from)) == 0) continue;
        const std::vector<int> colours = PieceColours(before, from);
        // Stands as the answer unless a match replaces it, so an unmatched piece still leaves a
        // bit.
        std::uint32_t found = PlaceBit(from);
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
              const Place to{a, b, c};
              // The core slot has no colours and so matches only itself.
              if (PlaceFaces(to).size() == colours.size() && PieceColours(now, to) == colours)
                found = PlaceBit(to);
            }
        out |= found;
      }
  return out;
}

}  // namespace learn
