#pragma once

#include <vector>

class CCube;

// Which rule an arrangement breaks, checked in this order; kReachable when none.
enum class ReachRule { kReachable, kCentres, kColourCounts, kPieces, kCornerTwist, kEdgeFlip, kParity };

// Tells from the 54 stickers alone (GetSticker) whether quarter turns can produce
// this arrangement from the solved cube, naming the first rule that fails:
//   centres       every centre shows its own face's colour;
//   colour-counts each colour 1..6 shows on nine stickers (anything else fails here);
//   pieces        every edge and corner position holds a real piece, each piece once;
//   corner-twist  corner twists sum to 0 mod 3;
//   edge-flip     edge flips sum to 0 mod 2;
//   parity        corner and edge permutations have the same parity.
ReachRule CheckReachable(const CCube& cube);

// One sticker: face 1..6, sticker 1..9.
struct StickerRef {
  int face = 0;
  int n = 0;
  friend bool operator==(const StickerRef&, const StickerRef&) = default;
};

// The first broken rule and the pieces it points at, each as its stickers (one for a
// centre, two for an edge, three for a corner), so that an editor can highlight them:
//   centres       every centre of the wrong colour;
//   pieces        every position whose stickers make no real piece, and every
//                 position holding a piece that is there twice or more.
// The other rules point at no piece: pieces is empty. The colour counts are a fault of
// the colours; the twist, the flip and the parity of the whole cube, which no single
// piece carries: on a turned cube, which corners count as twisted and which edges as
// flipped is a matter of the reference stickers, not of the piece the user misread.
struct ReachReport {
  ReachRule rule = ReachRule::kReachable;
  std::vector<std::vector<StickerRef>> pieces;
};
ReachReport CheckReachableReport(const CCube& cube);

// Short English name of a rule: "reachable", "centres", "colour-counts", "pieces",
// "corner-twist", "edge-flip", "parity".
const char* ReachRuleName(ReachRule r);

// Every sticker of every face shows that face's colour.
bool IsSolvedCube(const CCube& cube);
