// The reachability check on hand-made arrangements and on scrambled cubes.
#include "solver/reachable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>
#include <string>

#include "tests/solver/test_cubes.h"

namespace {

using testcubes::SetSticker;

// Sticker writes: (face, sticker, colour); face 0 ends the list.
struct Case {
  const char* name;
  const char* moves;  // played from the solved cube before the writes
  int writes[6][3];
  ReachRule expected;
};

const Case kCases[] = {
    {"solved", "", {{0}}, ReachRule::kReachable},
    {"one twisted corner", "", {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {0}}, ReachRule::kCornerTwist},
    {"one corner twisted the other way", "", {{1, 3, 2}, {3, 7, 1}, {2, 9, 3}, {0}}, ReachRule::kCornerTwist},
    {"two corners twisted opposite ways",
     "",
     {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {6, 3, 3}, {3, 3, 4}, {4, 1, 6}},
     ReachRule::kReachable},
    {"one flipped edge", "", {{6, 8, 2}, {2, 2, 6}, {0}}, ReachRule::kEdgeFlip},
    {"one flipped middle edge", "", {{4, 4, 3}, {3, 6, 4}, {0}}, ReachRule::kEdgeFlip},
    {"two flipped edges", "", {{6, 8, 2}, {2, 2, 6}, {1, 6, 3}, {3, 8, 1}, {0}}, ReachRule::kReachable},
    {"two swapped edges", "", {{2, 2, 3}, {3, 2, 2}, {0}}, ReachRule::kParity},
    {"two swapped corners", "", {{2, 3, 5}, {3, 1, 2}, {5, 3, 2}, {2, 1, 3}, {0}}, ReachRule::kParity},
    {"two swapped corners and two swapped edges",
     "",
     {{2, 3, 5}, {3, 1, 2}, {5, 3, 2}, {2, 1, 3}, {2, 2, 3}, {3, 2, 2}},
     ReachRule::kReachable},
    {"three edges cycled", "", {{2, 2, 3}, {3, 2, 4}, {4, 2, 2}, {0}}, ReachRule::kReachable},
    {"a centre of the wrong colour", "", {{2, 5, 3}, {0}}, ReachRule::kCentres},
    {"two centres swapped", "", {{2, 5, 4}, {4, 5, 2}, {0}}, ReachRule::kCentres},
    {"a centre of code 9", "", {{6, 5, 10}, {0}}, ReachRule::kCentres},
    {"a tenth sticker of colour 3", "", {{2, 1, 3}, {0}}, ReachRule::kColourCounts},
    {"a sticker of code 7", "", {{1, 1, 8}, {0}}, ReachRule::kColourCounts},
    {"a sticker of code 9", "", {{5, 9, 10}, {0}}, ReachRule::kColourCounts},
    {"a sticker of code -1", "", {{5, 9, 0}, {0}}, ReachRule::kColourCounts},
    {"a sticker of a huge code", "", {{3, 3, 1000000}, {0}}, ReachRule::kColourCounts},
    {"a mirrored corner", "", {{2, 3, 3}, {3, 1, 2}, {0}}, ReachRule::kPieces},
    {"an edge of opposite colours", "", {{6, 8, 4}, {4, 4, 6}, {0}}, ReachRule::kPieces},
    {"a corner with colour 6 twice", "", {{2, 3, 6}, {6, 8, 2}, {0}}, ReachRule::kPieces},
    {"a duplicated edge piece", "", {{2, 2, 3}, {3, 8, 2}, {0}}, ReachRule::kPieces},
    {"a duplicated corner piece", "", {{2, 3, 3}, {3, 1, 4}, {4, 6, 2}, {0}}, ReachRule::kPieces},
    {"scrambled", "2 6' 3 1 4 4 5' 6 2' 3", {{0}}, ReachRule::kReachable},
};

TEST(ReachableTest, HandMadeArrangements) {
  for (const Case& c : kCases) {
    CCube cube = testcubes::After(c.moves);
    for (const auto& w : c.writes) {
      if (w[0] == 0) break;
      SetSticker(cube, w[0], w[1], w[2]);
    }
    EXPECT_EQ(ReachRuleName(CheckReachable(cube)), std::string(ReachRuleName(c.expected))) << c.name;
  }
}

TEST(ReachableTest, RuleNames) {
  const std::pair<ReachRule, const char*> names[] = {
      {ReachRule::kReachable, "reachable"},
      {ReachRule::kCentres, "centres"},
      {ReachRule::kColourCounts, "colour-counts"},
      {ReachRule::kPieces, "pieces"},
      {ReachRule::kCornerTwist, "corner-twist"},
      {ReachRule::kEdgeFlip, "edge-flip"},
      {ReachRule::kParity, "parity"},
  };
  for (const auto& [rule, name] : names) EXPECT_STREQ(ReachRuleName(rule), name);
}

// Sticker operations that keep every piece real and change one invariant.
void TwistCorner623(CCube& cube) {  // (6,9) -> (2,3) -> (3,1) -> (6,9)
  const int a = cube.GetSticker(6, 9), b = cube.GetSticker(2, 3), c = cube.GetSticker(3, 1);
  SetSticker(cube, 2, 3, a);
  SetSticker(cube, 3, 1, b);
  SetSticker(cube, 6, 9, c);
}

void FlipEdge62(CCube& cube) {
  const int a = cube.GetSticker(6, 8), b = cube.GetSticker(2, 2);
  SetSticker(cube, 6, 8, b);
  SetSticker(cube, 2, 2, a);
}

void SwapEdges62And63(CCube& cube) {
  const int a = cube.GetSticker(6, 8), b = cube.GetSticker(2, 2);
  SetSticker(cube, 6, 8, cube.GetSticker(6, 6));
  SetSticker(cube, 2, 2, cube.GetSticker(3, 2));
  SetSticker(cube, 6, 6, a);
  SetSticker(cube, 3, 2, b);
}

TEST(ReachableTest, ScrambledCubesAndOneChangedInvariant) {
  std::mt19937 rng(42);
  for (int i = 0; i < 1000; ++i) {
    CCube cube = testcubes::Solved();
    const int length = 1 + static_cast<int>(rng() % 60);
    for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
    ASSERT_EQ(CheckReachable(cube), ReachRule::kReachable) << "scramble " << i;

    CCube twisted = cube;
    TwistCorner623(twisted);
    EXPECT_EQ(CheckReachable(twisted), ReachRule::kCornerTwist) << "scramble " << i;
    TwistCorner623(twisted);
    EXPECT_EQ(CheckReachable(twisted), ReachRule::kCornerTwist) << "scramble " << i;
    TwistCorner623(twisted);
    EXPECT_EQ(CheckReachable(twisted), ReachRule::kReachable) << "scramble " << i;

    CCube flipped = cube;
    FlipEdge62(flipped);
    EXPECT_EQ(CheckReachable(flipped), ReachRule::kEdgeFlip) << "scramble " << i;

    CCube swapped = cube;
    SwapEdges62And63(swapped);
    EXPECT_EQ(CheckReachable(swapped), ReachRule::kParity) << "scramble " << i;

    // On a turned cube other pieces count as twisted or flipped against the reference
    // stickers too: none of them is named, nor the one changed.
    TwistCorner623(twisted);
    for (const CCube* whole : {&twisted, &flipped, &swapped})
      EXPECT_TRUE(CheckReachableReport(*whole).pieces.empty()) << "scramble " << i;

    // Twist and flip come before parity in the order of the rules.
    FlipEdge62(swapped);
    EXPECT_EQ(CheckReachable(swapped), ReachRule::kEdgeFlip) << "scramble " << i;
  }
}

// The pieces a broken rule points at, for an editor to highlight: hand-made
// arrangements, each with the stickers of every piece worked out on paper.
struct ReportCase {
  const char* name;
  int writes[6][3];  // as in Case; face 0 ends the list
  ReachRule rule;
  std::vector<std::vector<StickerRef>> pieces;
};

const ReportCase kReportCases[] = {
    {"solved", {{0}}, ReachRule::kReachable, {}},
    {"two centres swapped", {{2, 5, 4}, {4, 5, 2}, {0}}, ReachRule::kCentres, {{{2, 5}}, {{4, 5}}}},
    {"a tenth sticker of colour 3", {{2, 1, 3}, {0}}, ReachRule::kColourCounts, {}},
    {"an unknown sticker", {{2, 1, 0}, {0}}, ReachRule::kColourCounts, {}},
    {"a mirrored corner", {{2, 3, 3}, {3, 1, 2}, {0}}, ReachRule::kPieces, {{{6, 9}, {2, 3}, {3, 1}}}},
    {"an edge of opposite colours", {{6, 8, 4}, {4, 4, 6}, {0}}, ReachRule::kPieces,
     // (6,8)(2,2) shows 4-2, opposite faces, no piece; (4,4)(3,6) shows 6-3, so the
     // piece at (6,6)(3,2) is there twice.
     {{{6, 8}, {2, 2}}, {{6, 6}, {3, 2}}, {{4, 4}, {3, 6}}}},
    // The front-top edge painted as front-right: the top-right edge piece is now
    // twice on the cube (its home and front-top), and so is the bottom-front piece.
    {"a duplicated edge piece", {{2, 2, 3}, {3, 8, 2}, {0}}, ReachRule::kPieces,
     {{{6, 8}, {2, 2}}, {{6, 6}, {3, 2}}, {{1, 2}, {2, 8}}, {{1, 6}, {3, 8}}}},
    // Twist, flip and parity belong to the whole cube: no piece is named, not even
    // the one painted wrong.
    {"one twisted corner", {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {0}}, ReachRule::kCornerTwist, {}},
    {"two corners twisted alike", {{6, 9, 3}, {2, 3, 6}, {3, 1, 2}, {6, 3, 4}, {3, 3, 6}, {4, 1, 3}},
     ReachRule::kCornerTwist, {}},
    {"one flipped middle edge", {{4, 4, 3}, {3, 6, 4}, {0}}, ReachRule::kEdgeFlip, {}},
    {"two swapped edges", {{2, 2, 3}, {3, 2, 2}, {0}}, ReachRule::kParity, {}},
};

TEST(ReachableTest, ReportNamesThePiecesOfTheBrokenRule) {
  for (const ReportCase& c : kReportCases) {
    CCube cube = testcubes::Solved();
    for (const auto& w : c.writes) {
      if (w[0] == 0) break;
      SetSticker(cube, w[0], w[1], w[2]);
    }
    const ReachReport report = CheckReachableReport(cube);
    EXPECT_STREQ(ReachRuleName(report.rule), ReachRuleName(c.rule)) << c.name;
    EXPECT_EQ(report.rule, CheckReachable(cube)) << c.name;
    auto got = report.pieces;
    auto want = c.pieces;
    const auto byStickers = [](const std::vector<StickerRef>& a, const std::vector<StickerRef>& b) {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](StickerRef x, StickerRef y) {
                                            return x.face != y.face ? x.face < y.face : x.n < y.n;
                                          });
    };
    std::sort(got.begin(), got.end(), byStickers);
    std::sort(want.begin(), want.end(), byStickers);
    EXPECT_EQ(got, want) << c.name;
  }
}

}  // namespace
