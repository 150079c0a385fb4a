#include "model/facelets.h"

#include <array>

#include "model/cube.h"
#include "model/move.h"
#include "model/text.h"

namespace {

// A cubie's orientation as the solved side that now lies on each side s: a solved
// cubie carries code s on side s, so turned rigidly it carries code sides[s] there.
using Orientation = std::array<int, 6>;

// The 24 orientations that quarter turns reach, the unturned one first. Built from
// the cubie's quarter rotations about +x, +y and +z (side s takes the value of side
// from[s]), as the layer turns apply them.
const std::array<Orientation, 24>& Orientations() {
  static const std::array<Orientation, 24> all = [] {
    constexpr int kFrom[3][6] = {{1, 5, 2, 0, 4, 3}, {0, 4, 1, 2, 3, 5}, {4, 1, 0, 3, 5, 2}};
    std::array<Orientation, 24> found{};
    found[0] = {0, 1, 2, 3, 4, 5};
    int count = 1;
    for (int done = 0; done < count; ++done) {
      for (const auto& from : kFrom) {
        Orientation next{};
        for (int s = 0; s < 6; ++s) next[s] = found[done][from[s]];
        bool known = false;
        for (int k = 0; k < count; ++k) known = known || found[k] == next;
        if (!known) found[count++] = next;
      }
    }
    return found;
  }();
  return all;
}

// The outward sides of slot (x, y, z): those on the cube's surface.
int OutwardSides(int x, int y, int z, int* sides) {
  int n = 0;
  if (y == 0) sides[n++] = 0;
  if (z == 2) sides[n++] = 1;
  if (x == 2) sides[n++] = 2;
  if (z == 0) sides[n++] = 3;
  if (x == 0) sides[n++] = 4;
  if (y == 2) sides[n++] = 5;
  return n;
}

// Gives the cubie in slot (x, y, z) the hidden sides of the real piece that shows
// these outward colours, if there is one.
void TurnHiddenSides(CCube& cube, int x, int y, int z) {
  int sides[3];
  const int n = OutwardSides(x, y, z, sides);
  for (const Orientation& o : Orientations()) {
    bool fits = true;
    for (int i = 0; i < n; ++i) fits = fits && cube.GetCubieColor(x, y, z, sides[i]) == o[sides[i]];
    if (!fits) continue;
    for (int s = 0; s < 6; ++s) cube.SetCubieColor(x, y, z, s, o[s]);
    return;
  }
}

}  // namespace

FaceletsParse ParseFacelets(std::string_view text, CCube& cube) {
  FaceletsParse result;
  int faces[kFaceletCount] = {};
  int position = 0;
  for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
    n = CharLength(text, i);
    ++position;
    if (IsBlank(text[i])) continue;
    const int face = n == 1 ? LetterFace(text[i]) : 0;
    if (face == 0 && result.character.empty()) {
      result.character = std::string(text.substr(i, n));
      result.position = position;
    }
    if (result.length < kFaceletCount) faces[result.length] = face;
    ++result.length;
  }
  if (result.length != kFaceletCount) {
    result.error = FaceletsParse::Error::kLength;
    return result;
  }
  if (!result.character.empty()) {
    result.error = FaceletsParse::Error::kLetter;
    return result;
  }

  cube.Init();
  for (int k = 0; k < 6; ++k) {
    for (int n = 1; n <= 9; ++n) {
      const int face = faces[9 * k + n - 1];
      const CCube::Slot slot = CCube::StickerSlot(kFaceletFaces[k], n);
      cube.SetCubieColor(slot.x, slot.y, slot.z, kFaceletFaces[k] - 1, face - 1);
      for (int j = 0; j < 6; ++j) {
        if (kFaceletFaces[j] == face) ++result.counts[j];
      }
    }
  }
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        if (x != 1 || y != 1 || z != 1) TurnHiddenSides(cube, x, y, z);
      }
  return result;
}

std::string FormatFacelets(const CCube& cube) {
  std::string text;
  text.reserve(kFaceletCount);
  for (const int face : kFaceletFaces) {
    for (int n = 1; n <= 9; ++n) text += FaceLetter(cube.GetSticker(face, n));
  }
  return text;
}
