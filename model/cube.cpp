#include "model/cube.h"

#include <array>
#include <cstring>

namespace {

// One quarter turn of a cubie about an axis. Side values move
// cycle[0] <- cycle[1] <- cycle[2] <- cycle[3] <- cycle[0] (old values); lattice
// index p becomes 2 - the old index q, and index q takes the old index p (0 x, 1 y,
// 2 z). The third index is the axis, and the two sides on it stay.
struct Rotation {
  int cycle[4];
  int p;
  int q;
};

enum { kXPos, kXNeg, kYPos, kYNeg, kZPos, kZNeg, kRotationCount };

constexpr Rotation kRotations[kRotationCount] = {
    {{0, 1, 5, 3}, 1, 2},  // +90 about x: y <- 2 - z, z <- y
    {{0, 3, 5, 1}, 2, 1},  // -90 about x: z <- 2 - y, y <- z
    {{1, 4, 3, 2}, 2, 0},  // +90 about y: z <- 2 - x, x <- z
    {{1, 2, 3, 4}, 0, 2},  // -90 about y: x <- 2 - z, z <- x
    {{0, 4, 5, 2}, 0, 1},  // +90 about z: x <- 2 - y, y <- x
    {{0, 2, 5, 4}, 1, 0},  // -90 about z: y <- 2 - x, x <- y
};

void Rotate(CCubie& c, const Rotation& r) {
  CSideColor* s = c.sides;
  const CSideColor first = s[r.cycle[0]];
  s[r.cycle[0]] = s[r.cycle[1]];
  s[r.cycle[1]] = s[r.cycle[2]];
  s[r.cycle[2]] = s[r.cycle[3]];
  s[r.cycle[3]] = first;
  int* const index[3] = {&c.x, &c.y, &c.z};
  const int p = *index[r.p];
  *index[r.p] = 2 - *index[r.q];
  *index[r.q] = p;
}

// A quarter turn of one layer as a table, worked out at compile time from the
// cubie rotation: the cubie in slot from[k] lands in slot to[k], and its new side s
// takes the value of its old side side[s]. Rotating the nine cubies and sorting all
// 27 gives the same: the other 18 stay where they are, and a cubie's indices name
// its slot before and after the turn, so they stay with the slot.
struct LayerTurn {
  unsigned char from[9][3];
  unsigned char to[9][3];
  unsigned char side[6];
};

constexpr LayerTurn MakeLayerTurn(const Rotation& r, int layer) {
  LayerTurn t{};
  for (int s = 0; s < 6; ++s) t.side[s] = static_cast<unsigned char>(s);
  for (int k = 0; k < 4; ++k) t.side[r.cycle[k]] = static_cast<unsigned char>(r.cycle[(k + 1) % 4]);
  const int axis = 3 - r.p - r.q;
  int k = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b, ++k) {
      int slot[3] = {};
      slot[axis] = layer;
      slot[r.p] = a;
      slot[r.q] = b;
      for (int i = 0; i < 3; ++i) t.from[k][i] = static_cast<unsigned char>(slot[i]);
      const int p = slot[r.p];
      slot[r.p] = 2 - slot[r.q];
      slot[r.q] = p;
      for (int i = 0; i < 3; ++i) t.to[k][i] = static_cast<unsigned char>(slot[i]);
    }
  return t;
}

using Lattice = CCubie[3][3][3];

// One function per layer turn, with its table known to the compiler: straight-line
// copies of the 54 side values, and no copy of any cubie outside the layer.
template <int R, int L>
void TurnLayer(Lattice& cubies) {
  static constexpr LayerTurn t = MakeLayerTurn(kRotations[R], L);
  CSideColor old[9][6];  // automatic storage: a turn allocates nothing
  for (int k = 0; k < 9; ++k) {
    const CCubie& c = cubies[t.from[k][0]][t.from[k][1]][t.from[k][2]];
    for (int s = 0; s < 6; ++s) old[k][s] = c.sides[s];
  }
  for (int k = 0; k < 9; ++k) {
    CCubie& c = cubies[t.to[k][0]][t.to[k][1]][t.to[k][2]];
    for (int s = 0; s < 6; ++s) c.sides[s] = old[k][t.side[s]];
  }
}

template <int R>
constexpr std::array<void (*)(Lattice&), 3> kLayersOf = {&TurnLayer<R, 0>, &TurnLayer<R, 1>,
                                                         &TurnLayer<R, 2>};

// By rotation, then layer 0..2.
constexpr std::array<void (*)(Lattice&), 3> kLayerTurns[kRotationCount] = {
    kLayersOf<kXPos>, kLayersOf<kXNeg>, kLayersOf<kYPos>,
    kLayersOf<kYNeg>, kLayersOf<kZPos>, kLayersOf<kZNeg>,
};

// The layer rotation of each face turn, by face 1..6: clockwise seen from outside
// is -90 degrees about the face's outward direction.
struct FaceTurn {
  int clockwise;
  int counter;
  int layer;
};
constexpr FaceTurn kFaceTurns[6] = {
    {kYPos, kYNeg, 0},  // 1, -y
    {kZNeg, kZPos, 2},  // 2, +z
    {kXNeg, kXPos, 2},  // 3, +x
    {kZPos, kZNeg, 0},  // 4, -z
    {kXPos, kXNeg, 0},  // 5, -x
    {kYNeg, kYPos, 2},  // 6, +y
};

}  // namespace

void CCubie::ResetColors() {
  for (int s = 0; s < 6; ++s) sides[s].SetCode(s);
}

void CCubie::RotateXPos() {
  Rotate(*this, kRotations[kXPos]);
}
void CCubie::RotateXNeg() {
  Rotate(*this, kRotations[kXNeg]);
}
void CCubie::RotateYPos() {
  Rotate(*this, kRotations[kYPos]);
}
void CCubie::RotateYNeg() {
  Rotate(*this, kRotations[kYNeg]);
}
void CCubie::RotateZPos() {
  Rotate(*this, kRotations[kZPos]);
}
void CCubie::RotateZNeg() {
  Rotate(*this, kRotations[kZNeg]);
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
  if (face < 1 || face > 6) return;
  // Read the flag as a byte so that any non-zero value means clockwise.
  unsigned char flag;
  static_assert(sizeof(flag) == sizeof(dir));
  std::memcpy(&flag, &dir, 1);
  const FaceTurn& t = kFaceTurns[face - 1];
  TurnLayer(flag != 0 ? t.clockwise : t.counter, t.layer);
}

void CCube::RotateLayerXPos(int layer) {
  TurnLayer(kXPos, layer);
}
void CCube::RotateLayerXNeg(int layer) {
  TurnLayer(kXNeg, layer);
}
void CCube::RotateLayerYPos(int layer) {
  TurnLayer(kYPos, layer);
}
void CCube::RotateLayerYNeg(int layer) {
  TurnLayer(kYNeg, layer);
}
void CCube::RotateLayerZPos(int layer) {
  TurnLayer(kZPos, layer);
}
void CCube::RotateLayerZNeg(int layer) {
  TurnLayer(kZNeg, layer);
}

void CCube::TurnLayer(int rotation, int layer) {
  kLayerTurns[rotation][layer](cubies);
}

void CCube::SortCubies() {
  CCubie temp[3][3][3];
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

bool operator==(const CCube& a, const CCube& b) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s)
          if (a.GetCubieColor(x, y, z, s) != b.GetCubieColor(x, y, z, s)) return false;
  return true;
}
