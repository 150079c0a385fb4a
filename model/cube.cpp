#include "model/cube.h"

#include <cstring>

void CCubie::ResetColors() {
  for (int s = 0; s < 6; ++s) sides[s].SetCode(s);
}

namespace {
// Moves four side values along a cycle: a <- b, b <- c, c <- d, d <- a (old values).
void Cycle(CSideColor* s, int a, int b, int c, int d) {
  const CSideColor old = s[a];
  s[a] = s[b];
  s[b] = s[c];
  s[c] = s[d];
  s[d] = old;
}
}  // namespace

void CCubie::RotateXPos() {
  Cycle(sides, 0, 1, 5, 3);
  const int oy = y, oz = z;
  y = 2 - oz;
  z = oy;
}

void CCubie::RotateXNeg() {
  Cycle(sides, 0, 3, 5, 1);
  const int oy = y, oz = z;
  y = oz;
  z = 2 - oy;
}

void CCubie::RotateYPos() {
  Cycle(sides, 1, 4, 3, 2);
  const int ox = x, oz = z;
  z = 2 - ox;
  x = oz;
}

void CCubie::RotateYNeg() {
  Cycle(sides, 1, 2, 3, 4);
  const int ox = x, oz = z;
  z = ox;
  x = 2 - oz;
}

void CCubie::RotateZPos() {
  Cycle(sides, 0, 4, 5, 2);
  const int ox = x, oy = y;
  y = ox;
  x = 2 - oy;
}

void CCubie::RotateZNeg() {
  Cycle(sides, 0, 2, 5, 4);
  const int ox = x, oy = y;
  y = 2 - ox;
  x = oy;
}

void CCube::Init() {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        CCubie& c = cubies[x][y][z];
        c.SetX(x);
        c.SetY(y);
        c.SetZ(z);
        c.ResetColors();
      }
}

CCube::Slot CCube::StickerSlot(int face, int sticker) {
  const int r = (sticker - 1) / 3;
  const int c = (sticker - 1) % 3;
  switch (face) {
    case 1: return {c, 0, 2 - r};
    case 2: return {c, 2 - r, 2};
    case 3: return {2, 2 - r, 2 - c};
    case 4: return {2 - c, 2 - r, 0};
    case 5: return {0, 2 - r, c};
    default: return {c, 2, r};  // face 6
  }
}

int CCube::GetSticker(int face, int sticker) const {
  const Slot s = StickerSlot(face, sticker);
  return cubies[s.x][s.y][s.z].GetColor(face - 1) + 1;
}

void CCube::TurnFace(int face, bool dir) {
  // Read the flag as a byte so that any non-zero value means clockwise.
  unsigned char flag;
  static_assert(sizeof(flag) == sizeof(dir));
  std::memcpy(&flag, &dir, 1);
  const bool cw = flag != 0;
  switch (face) {
    case 1: cw ? RotateLayerYPos(0) : RotateLayerYNeg(0); break;
    case 2: cw ? RotateLayerZNeg(2) : RotateLayerZPos(2); break;
    case 3: cw ? RotateLayerXNeg(2) : RotateLayerXPos(2); break;
    case 4: cw ? RotateLayerZPos(0) : RotateLayerZNeg(0); break;
    case 5: cw ? RotateLayerXPos(0) : RotateLayerXNeg(0); break;
    case 6: cw ? RotateLayerYNeg(2) : RotateLayerYPos(2); break;
    default: break;
  }
}

void CCube::RotateLayerXPos(int layer) {
  for (int y = 0; y < 3; ++y)
    for (int z = 0; z < 3; ++z) cubies[layer][y][z].RotateXPos();
  SortCubies();
}

void CCube::RotateLayerXNeg(int layer) {
  for (int y = 0; y < 3; ++y)
    for (int z = 0; z < 3; ++z) cubies[layer][y][z].RotateXNeg();
  SortCubies();
}

void CCube::RotateLayerYPos(int layer) {
  for (int x = 0; x < 3; ++x)
    for (int z = 0; z < 3; ++z) cubies[x][layer][z].RotateYPos();
  SortCubies();
}

void CCube::RotateLayerYNeg(int layer) {
  for (int x = 0; x < 3; ++x)
    for (int z = 0; z < 3; ++z) cubies[x][layer][z].RotateYNeg();
  SortCubies();
}

void CCube::RotateLayerZPos(int layer) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) cubies[x][y][layer].RotateZPos();
  SortCubies();
}

void CCube::RotateLayerZNeg(int layer) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) cubies[x][y][layer].RotateZNeg();
  SortCubies();
}

void CCube::SortCubies() {
  CCubie temp[3][3][3];  // automatic storage: a turn allocates nothing
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const CCubie& c = cubies[x][y][z];
        temp[c.x][c.y][c.z] = c;
      }
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) cubies[x][y][z] = temp[x][y][z];
}
