#include "learn/roles.h"

#include <algorithm>
#include <vector>

#include "learn/place.h"

namespace learn {

namespace {

// The kinds of piece as the stages take them, by colour.
enum class Kind { kCore, kCentre, kCross, kBottomCorner, kMiddleEdge, kTopEdge, kTopCorner };

// The stages (0..6) that work on each kind: from the first to the last.
struct Span {
  int first, last;
};
Span StagesOf(Kind kind) {
  switch (kind) {
    case Kind::kCentre:
    case Kind::kCross: return {0, 0};
    case Kind::kBottomCorner: return {1, 1};
    case Kind::kMiddleEdge: return {2, 2};
    case Kind::kTopEdge: return {3, 4};
    case Kind::kTopCorner: return {5, 6};
    case Kind::kCore: break;
  }
  return {0, 6};
}

// The colours of the bottom and the top centre: whatever the cube was painted with,
// the first and the last layer are built in these.
int BottomColour(const CCube& cube) {
  return cube.GetCubieColor(1, 0, 1, 0);
}
int TopColour(const CCube& cube) {
  return cube.GetCubieColor(1, 2, 1, 5);
}

Kind KindOf(const CCube& cube, int x, int y, int z) {
  const std::vector<int> colours = PieceColours(cube, Place{x, y, z});
  const auto has = [&colours](int c) {
    return std::find(colours.begin(), colours.end(), c) != colours.end();
  };
  const bool bottom = has(BottomColour(cube));
  const bool top = has(TopColour(cube));
  switch (colours.size()) {
    case 0: return Kind::kCore;
    case 1: return Kind::kCentre;
    case 2: return bottom ? Kind::kCross : top ? Kind::kTopEdge : Kind::kMiddleEdge;
    default: return bottom ? Kind::kBottomCorner : Kind::kTopCorner;
  }
}

}  // namespace

PieceRole RoleOf(const CCube& cube, int x, int y, int z, int stage, std::uint32_t focus) {
  if (stage < 0 || stage > 6) return PieceRole::kToDo;
  const Kind kind = KindOf(cube, x, y, z);
  if (kind == Kind::kCore) return PieceRole::kToDo;
  if ((focus & view::SlotBit(x, y, z)) != 0) return PieceRole::kFocus;
  const Span span = StagesOf(kind);
  if (stage < span.first) return PieceRole::kNotYet;
  if (stage > span.last) return PieceRole::kDone;
  // The last cross and the twist of the last corners look at the top colour only.
  if ((kind == Kind::kTopEdge && stage == 3) || (kind == Kind::kTopCorner && stage == 6))
    return PieceRole::kOrientation;
  return PieceRole::kToDo;
}

view::StageMask MaskOf(const CCube& cube, int stage, std::uint32_t focus, std::uint32_t homes) {
  view::StageMask mask;
  mask.stage = stage;
  mask.focus = focus;
  mask.homes = homes;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) mask.roles[view::SlotIndex(x, y, z)] = RoleOf(cube, x, y, z, stage, focus);
  return mask;
}

}  // namespace learn
