#include "solver/reachable.h"

#include "model/cube.h"

namespace {

struct Sticker {
  int face;
  int n;
};

// Corner positions, each read starting at its face-1 or face-6 sticker and then
// going round the corner in the same sense (right-handed in the lattice axes) for
// all eight. The piece that belongs at a position carries the colours of the
// position's faces in this order, so a real corner piece seen from anywhere is a
// rotation of one of these rows.
constexpr Sticker kCorners[8][3] = {
    {{6, 9}, {2, 3}, {3, 1}}, {{6, 3}, {3, 3}, {4, 1}}, {{6, 1}, {4, 3}, {5, 1}}, {{6, 7}, {5, 3}, {2, 1}},
    {{1, 3}, {3, 7}, {2, 9}}, {{1, 9}, {4, 7}, {3, 9}}, {{1, 7}, {5, 7}, {4, 9}}, {{1, 1}, {2, 7}, {5, 9}},
};

// Edge positions, reference sticker first: the face-1 or face-6 sticker, and for
// the four middle-layer edges the face-2 or face-4 sticker. A piece is unflipped
// when its own reference colour (1 or 6, else 2 or 4) lies on that sticker; no
// quarter turn changes the number of flipped pieces by an odd amount.
constexpr Sticker kEdges[12][2] = {
    {{6, 8}, {2, 2}}, {{6, 6}, {3, 2}}, {{6, 2}, {4, 2}}, {{6, 4}, {5, 2}},
    {{1, 2}, {2, 8}}, {{1, 6}, {3, 8}}, {{1, 8}, {4, 8}}, {{1, 4}, {5, 8}},
    {{2, 6}, {3, 4}}, {{4, 4}, {3, 6}}, {{4, 6}, {5, 4}}, {{2, 4}, {5, 6}},
};

constexpr int kNoPiece = -1;

// The corner piece with colours (a, b, c) in the positions' order, or kNoPiece.
int CornerPiece(int a, int b, int c) {
  for (int p = 0; p < 8; ++p) {
    if (kCorners[p][0].face == a && kCorners[p][1].face == b && kCorners[p][2].face == c) return p;
  }
  return kNoPiece;
}

int EdgePiece(int a, int b) {
  for (int p = 0; p < 12; ++p) {
    if (kEdges[p][0].face == a && kEdges[p][1].face == b) return p;
  }
  return kNoPiece;
}

bool IsTopOrBottom(int colour) {
  return colour == 1 || colour == 6;
}

// Parity of a permutation of 0..n-1 as the number of transpositions mod 2.
int Parity(const int* perm, int n) {
  bool seen[12] = {};
  int transpositions = 0;
  for (int i = 0; i < n; ++i) {
    if (seen[i]) continue;
    int length = 0;
    for (int j = i; !seen[j]; j = perm[j]) {
      seen[j] = true;
      ++length;
    }
    transpositions += length - 1;
  }
  return transpositions % 2;
}

}  // namespace

ReachRule CheckReachable(const CCube& cube) {
  for (int f = 1; f <= 6; ++f) {
    if (cube.GetSticker(f, 5) != f) return ReachRule::kCentres;
  }

  int counts[7] = {};
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      const int colour = cube.GetSticker(f, n);
      if (colour < 1 || colour > 6) return ReachRule::kColourCounts;
      ++counts[colour];
    }
  }
  for (int colour = 1; colour <= 6; ++colour) {
    if (counts[colour] != 9) return ReachRule::kColourCounts;
  }

  int cornerAt[8];
  int twistSum = 0;
  bool cornerSeen[8] = {};
  for (int pos = 0; pos < 8; ++pos) {
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = cube.GetSticker(kCorners[pos][i].face, kCorners[pos][i].n);
    int twist = 0;
    while (twist < 3 && !IsTopOrBottom(c[twist])) ++twist;
    if (twist == 3) return ReachRule::kPieces;
    const int piece = CornerPiece(c[twist], c[(twist + 1) % 3], c[(twist + 2) % 3]);
    if (piece == kNoPiece || cornerSeen[piece]) return ReachRule::kPieces;
    cornerSeen[piece] = true;
    cornerAt[pos] = piece;
    twistSum += twist;
  }

  int edgeAt[12];
  int flipSum = 0;
  bool edgeSeen[12] = {};
  for (int pos = 0; pos < 12; ++pos) {
    const int a = cube.GetSticker(kEdges[pos][0].face, kEdges[pos][0].n);
    const int b = cube.GetSticker(kEdges[pos][1].face, kEdges[pos][1].n);
    int piece = EdgePiece(a, b);
    int flip = 0;
    if (piece == kNoPiece) {
      piece = EdgePiece(b, a);
      flip = 1;
    }
    if (piece == kNoPiece || edgeSeen[piece]) return ReachRule::kPieces;
    edgeSeen[piece] = true;
    edgeAt[pos] = piece;
    flipSum += flip;
  }

  if (twistSum % 3 != 0) return ReachRule::kCornerTwist;
  if (flipSum % 2 != 0) return ReachRule::kEdgeFlip;
  if (Parity(cornerAt, 8) != Parity(edgeAt, 12)) return ReachRule::kParity;
  return ReachRule::kReachable;
}

const char* ReachRuleName(ReachRule r) {
  switch (r) {
    case ReachRule::kReachable: return "reachable";
    case ReachRule::kCentres: return "centres";
    case ReachRule::kColourCounts: return "colour-counts";
    case ReachRule::kPieces: return "pieces";
    case ReachRule::kCornerTwist: return "corner-twist";
    case ReachRule::kEdgeFlip: return "edge-flip";
    case ReachRule::kParity: return "parity";
  }
  return "unknown";
}

bool IsSolvedCube(const CCube& cube) {
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      if (cube.GetSticker(f, n) != f) return false;
    }
  }
  return true;
}
