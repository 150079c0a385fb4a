#include "view/stage_mask.h"

#include <algorithm>

namespace view {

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

// The sides 0..5 of slot x, y, z that face out of the lattice.
std::vector<int> OuterSides(int x, int y, int z) {
  std::vector<int> sides;
  if (y == 0) sides.push_back(0);
  if (z == 2) sides.push_back(1);
  if (x == 2) sides.push_back(2);
  if (z == 0) sides.push_back(3);
  if (x == 0) sides.push_back(4);
  if (y == 2) sides.push_back(5);
  return sides;
}

// The colours on the outer sides of the piece in slot x, y, z, in order.
std::vector<int> Colours(const CCube& cube, int x, int y, int z) {
  std::vector<int> colours;
  for (const int side : OuterSides(x, y, z)) colours.push_back(cube.GetCubieColor(x, y, z, side));
  std::sort(colours.begin(), colours.end());
  return colours;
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
  const std::vector<int> colours = Colours(cube, x, y, z);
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

bool Has(std::uint32_t bits, int x, int y, int z) {
  return (bits & SlotBit(x, y, z)) != 0;
}

}  // namespace

bool PlaceSlot(std::string_view place, CCube::Slot& slot) {
  if (place.empty() || place.size() > 3) return false;
  int index[3] = {1, 1, 1};
  bool taken[3] = {false, false, false};
  for (const char letter : place) {
    int axis = 0;
    int at = 0;
    switch (letter) {
      case 'R': axis = 0, at = 2; break;
      case 'L': axis = 0, at = 0; break;
      case 'U': axis = 1, at = 2; break;
      case 'D': axis = 1, at = 0; break;
      case 'F': axis = 2, at = 2; break;
      case 'B': axis = 2, at = 0; break;
      default: return false;
    }
    if (taken[axis]) return false;
    taken[axis] = true;
    index[axis] = at;
  }
  slot = {index[0], index[1], index[2]};
  return true;
}

std::uint32_t PlaceBits(const std::vector<std::string>& places) {
  std::uint32_t bits = 0;
  for (const std::string& place : places) {
    CCube::Slot s{};
    if (PlaceSlot(place, s)) bits |= SlotBit(s.x, s.y, s.z);
  }
  return bits;
}

StageMask MaskForStep(int stage, const std::vector<std::string>& focus, const std::string& home) {
  StageMask mask;
  mask.stage = stage;
  mask.focus = PlaceBits(focus);
  if (!home.empty()) mask.homes = PlaceBits({home});
  return mask;
}

std::uint32_t FollowPieces(const CCube& before, std::uint32_t places, const CCube& now) {
  std::uint32_t out = 0;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        if (!Has(places, x, y, z)) continue;
        const std::vector<int> colours = Colours(before, x, y, z);
        std::uint32_t found = SlotBit(x, y, z);
        for (int a = 0; a < 3; ++a)
          for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c)
              if (OuterSides(a, b, c).size() == colours.size() && Colours(now, a, b, c) == colours)
                found = SlotBit(a, b, c);
        out |= found;
      }
  return out;
}

PieceRole RoleOf(const CCube& cube, int x, int y, int z, const StageMask& mask) {
  if (!mask.On()) return PieceRole::kToDo;
  const Kind kind = KindOf(cube, x, y, z);
  if (kind == Kind::kCore) return PieceRole::kToDo;
  if (Has(mask.focus, x, y, z)) return PieceRole::kFocus;
  const Span span = StagesOf(kind);
  if (mask.stage < span.first) return PieceRole::kNotYet;
  if (mask.stage > span.last) return PieceRole::kDone;
  // The last cross and the twist of the last corners look at the top colour only.
  if ((kind == Kind::kTopEdge && mask.stage == 3) || (kind == Kind::kTopCorner && mask.stage == 6))
    return PieceRole::kOrientation;
  return PieceRole::kToDo;
}

StickerLook LookOf(const CCube& cube, int x, int y, int z, int side, const StageMask& mask) {
  switch (RoleOf(cube, x, y, z, mask)) {
    case PieceRole::kFocus:
    case PieceRole::kToDo: return StickerLook::kFull;
    case PieceRole::kDone: return StickerLook::kHalf;
    case PieceRole::kNotYet: return StickerLook::kGrey;
    case PieceRole::kOrientation:
      return cube.GetCubieColor(x, y, z, side) == TopColour(cube) ? StickerLook::kFull : StickerLook::kGrey;
  }
  return StickerLook::kFull;
}

}  // namespace view
