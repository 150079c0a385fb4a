#pragma once

// Finding pieces again by their stickers alone, wherever turns took them: what the
// tests of the learner's outlines compare the outlines with.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "model/cube.h"

// The colours of each piece as its stickers show them, by slot (x * 9 + y * 3 + z),
// sorted.
inline std::map<int, std::vector<int>> PiecesByStickers(const CCube& cube) {
  std::map<int, std::vector<int>> pieces;
  for (int face = 1; face <= 6; ++face)
    for (int n = 1; n <= 9; ++n) {
      const CCube::Slot s = CCube::StickerSlot(face, n);
      pieces[s.x * 9 + s.y * 3 + s.z].push_back(cube.GetSticker(face, n));
    }
  for (auto& [slot, colours] : pieces) std::sort(colours.begin(), colours.end());
  return pieces;
}

// The slots in `now` of the pieces that stood at `places` (a bit per slot) in `before`.
inline std::uint32_t PiecesNowAt(const CCube& before, std::uint32_t places, const CCube& now) {
  const std::map<int, std::vector<int>> then = PiecesByStickers(before);
  const std::map<int, std::vector<int>> seen = PiecesByStickers(now);
  std::uint32_t out = 0;
  for (const auto& [slot, colours] : then) {
    if ((places & (std::uint32_t{1} << slot)) == 0) continue;
    for (const auto& [at, found] : seen)
      if (found == colours) out |= std::uint32_t{1} << at;
  }
  return out;
}
