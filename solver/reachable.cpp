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
  return CheckReachableReport(cube).rule;
}

ReachReport CheckReachableReport(const CCube& cube) {
  ReachReport report;
  const auto fail = [&report](ReachRule rule) {
    report.rule = rule;
    return report;
  };
  for (int f = 1; f <= 6; ++f) {
    if (cube.GetSticker(f, 5) != f) report.pieces.push_back({{f, 5}});
  }
  if (!report.pieces.empty()) return fail(ReachRule::kCentres);

  int counts[7] = {};
  for (int f = 1; f <= 6; ++f) {
    for (int n = 1; n <= 9; ++n) {
      const int colour = cube.GetSticker(f, n);
      if (colour < 1 || colour > 6) return fail(ReachRule::kColourCounts);
      ++counts[colour];
    }
  }
  for (int colour = 1; colour <= 6; ++colour) {
    if (counts[colour] != 9) return fail(ReachRule::kColourCounts);
  }

  // Every position is read, so that all the pieces at fault can be named, not
  // only the first one.
  const auto corner = [](int pos) {
    std::vector<StickerRef> stickers;
    for (const Sticker& s : kCorners[pos]) stickers.push_back({s.face, s.n});
    return stickers;
  };
  const auto edge = [](int pos) {
    std::vector<StickerRef> stickers;
    for (const Sticker& s : kEdges[pos]) stickers.push_back({s.face, s.n});
    return stickers;
  };

  int cornerAt[8];
  int cornerTwist[8];
  int cornerCount[8] = {};
  for (int pos = 0; pos < 8; ++pos) {
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = cube.GetSticker(kCorners[pos][i].face, kCorners[pos][i].n);
    int twist = 0;
    while (twist < 3 && !IsTopOrBottom(c[twist])) ++twist;
    cornerAt[pos] = twist == 3 ? kNoPiece : CornerPiece(c[twist], c[(twist + 1) % 3], c[(twist + 2) % 3]);
    cornerTwist[pos] = twist;
    if (cornerAt[pos] != kNoPiece) ++cornerCount[cornerAt[pos]];
  }
  int edgeAt[12];
  int edgeFlip[12];
  int edgeCount[12] = {};
  for (int pos = 0; pos < 12; ++pos) {
    const int a = cube.GetSticker(kEdges[pos][0].face, kEdges[pos][0].n);
    const int b = cube.GetSticker(kEdges[pos][1].face, kEdges[pos][1].n);
    edgeAt[pos] = EdgePiece(a, b);
    edgeFlip[pos] = 0;
    if (edgeAt[pos] == kNoPiece) {
      edgeAt[pos] = EdgePiece(b, a);
      edgeFlip[pos] = 1;
    }
    if (edgeAt[pos] != kNoPiece) ++edgeCount[edgeAt[pos]];
  }

  for (int pos = 0; pos < 8; ++pos) {
    if (cornerAt[pos] == kNoPiece || cornerCount[cornerAt[pos]] > 1) report.pieces.push_back(corner(pos));
  }
  for (int pos = 0; pos < 12; ++pos) {
    if (edgeAt[pos] == kNoPiece || edgeCount[edgeAt[pos]] > 1) report.pieces.push_back(edge(pos));
  }
  if (!report.pieces.empty()) return fail(ReachRule::kPieces);

  int twistSum = 0;
  for (int pos = 0; pos < 8; ++pos) twistSum += cornerTwist[pos];
  if (twistSum % 3 != 0) return fail(ReachRule::kCornerTwist);
  int flipSum = 0;
  for (int pos = 0; pos < 12; ++pos) flipSum += edgeFlip[pos];
  if (flipSum % 2 != 0) return fail(ReachRule::kEdgeFlip);
  if (Parity(cornerAt, 8) != Parity(edgeAt, 12)) return fail(ReachRule::kParity);
  return report;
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
