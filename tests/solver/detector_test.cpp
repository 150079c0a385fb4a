// The seven detectors on the cubes whose answers are known by hand.
#include <gtest/gtest.h>

#include <random>

#include "solver/detectors.h"
#include "tests/solver/test_cubes.h"

namespace {

struct Row {
  const char* moves;
  // Cross, first corners, middle edges, last cross, last edges, last corners, twist.
  CaseList expected[7];
};

const Row kRows[] = {
    {"", {{25}, {25}, {13}, {}, {}, {}, {3}}},
    {"1", {{21, 22, 23, 24}, {21, 22, 23, 24}, {13}, {}, {}, {}, {3}}},
    {"1'", {{21, 22, 23, 24}, {21, 22, 23, 24}, {13}, {}, {}, {}, {3}}},
    {"2", {{11}, {2, 14}, {1, 9, 10}, {}, {}, {}, {1}}},
    {"2 2", {{1}, {25}, {13, 9, 10}, {}, {}, {}, {}}},
    {"6", {{25}, {25}, {13}, {}, {2}, {1}, {}}},
    {"6'", {{25}, {25}, {13}, {}, {1, 4, 6}, {2, 5}, {}}},
};

CaseList Detect(const CCube& cube, int which) {
  switch (which) {
    case 0: return DetectCrossCases(cube);
    case 1: return DetectFirstCornerCases(cube);
    case 2: return DetectMiddleEdgeCases(cube);
    case 3: return DetectLastCrossCases(cube);
    case 4: return DetectLastEdgeCases(cube);
    case 5: return DetectLastCornerCases(cube);
    default: return DetectCornerTwistCases(cube);
  }
}

TEST(DetectorTest, KnownCubes) {
  for (const Row& row : kRows) {
    CCube cube = testcubes::After(row.moves);
    const CCube before = cube;
    for (int d = 0; d < 7; ++d) {
      EXPECT_EQ(Detect(cube, d), row.expected[d]) << "after '" << row.moves << "', detector " << d;
    }
    EXPECT_TRUE(cube == before);
  }
}

// Single stickers written on the solved cube, so that each test of a row is seen
// on its own (turns alone never separate the two halves of an "or").
TEST(DetectorTest, HandWrittenStickers) {
  struct Row {
    int detector;      // index as in kRows
    int writes[4][3];  // (face, sticker, colour); face 0 ends the list
    CaseList expected;
  };
  const Row rows[] = {
      {0, {{2, 8, 3}}, {21}},
      {0, {{3, 8, 4}}, {22}},
      {0, {{5, 8, 2}}, {23}},
      {0, {{4, 8, 5}}, {24}},
      {0, {{6, 8, 1}}, {1}},
      {0, {{2, 2, 1}, {6, 8, 2}}, {5}},
      {1, {{5, 9, 3}}, {21}},
      {1, {{2, 7, 4}}, {21}},
      {1, {{2, 9, 4}}, {22}},
      {1, {{3, 7, 4}}, {22}},
      {1, {{3, 9, 5}}, {23}},
      {1, {{4, 7, 2}}, {23}},
      {1, {{4, 9, 3}}, {24}},
      {1, {{5, 7, 3}}, {24}},
      {2, {{3, 4, 5}}, {13, 9}},
      {2, {{2, 6, 4}}, {13, 9}},
      {2, {{2, 4, 3}}, {13, 10}},
      {2, {{5, 6, 2}}, {13, 10}},
      {2, {{5, 4, 3}}, {13, 11}},
      {2, {{4, 6, 2}}, {13, 11}},
      {2, {{4, 4, 5}}, {13, 12}},
      {2, {{3, 6, 2}}, {13, 12}},
      {2, {{6, 8, 5}, {3, 4, 5}}, {1, 9}},
      {3, {{2, 2, 6}, {3, 2, 6}}, {1}},
      {3, {{2, 2, 6}, {5, 2, 6}}, {2}},
      {3, {{4, 2, 6}, {3, 2, 6}}, {3}},
      {3, {{4, 2, 6}, {5, 2, 6}}, {4}},
      {3, {{2, 2, 6}, {4, 2, 6}}, {5}},
      {3, {{3, 2, 6}, {5, 2, 6}}, {6}},
      {3, {{2, 2, 6}, {3, 2, 6}, {4, 2, 6}, {5, 2, 6}}, {1, 2, 3, 4, 5, 6, 7}},
      {4, {{3, 2, 2}}, {1}},
      {4, {{5, 2, 2}}, {2}},
      {4, {{4, 2, 2}}, {3}},
      {4, {{4, 2, 3}}, {4}},
      {4, {{5, 2, 3}}, {5}},
      {4, {{5, 2, 4}}, {6}},
      {6, {{2, 1, 4}}, {}},
      {6, {{2, 3, 4}}, {}},
      {6, {{3, 1, 4}}, {}},
      {6, {{3, 3, 4}}, {}},
      {6, {{4, 1, 2}}, {}},
      {6, {{4, 3, 2}}, {}},
      {6, {{5, 1, 2}}, {}},
      {6, {{5, 3, 2}}, {}},
      {6, {{3, 1, 6}, {2, 3, 6}}, {1, 2}},
  };
  for (const Row& row : rows) {
    CCube cube = testcubes::Solved();
    for (const auto& w : row.writes) {
      if (w[0] == 0) break;
      testcubes::SetSticker(cube, w[0], w[1], w[2]);
    }
    EXPECT_EQ(Detect(cube, row.detector), row.expected)
        << "detector " << row.detector << ", first write " << row.writes[0][0] << "," << row.writes[0][1];
  }
}

// A last-layer corner counts as the 2-3-6 corner whatever order its colours show in.
TEST(DetectorTest, LastCornerMatchesAnyOrderOfColours) {
  const int orders[][3] = {{6, 3, 2}, {2, 3, 6}, {3, 6, 2}, {2, 6, 3}};
  for (const auto& o : orders) {
    CCube cube = testcubes::Solved();
    testcubes::SetSticker(cube, 5, 3, o[0]);
    testcubes::SetSticker(cube, 2, 1, o[1]);
    testcubes::SetSticker(cube, 6, 7, o[2]);
    EXPECT_EQ(DetectLastCornerCases(cube), CaseList({1})) << o[0] << o[1] << o[2];
  }
}

// Case 25 (case 13) only ever stands alone among rows 1..24 (1..8); each number at
// most once; middle-edge lists read 1..8 ascending or 13, then 9..12 ascending.
TEST(DetectorTest, SearchCasesStandAloneOnScrambledCubes) {
  std::mt19937 rng(20240613);
  for (int i = 0; i < 400; ++i) {
    CCube cube = testcubes::Solved();
    const int length = 1 + static_cast<int>(rng() % 30);
    for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
    for (const CaseList& cases : {DetectCrossCases(cube), DetectFirstCornerCases(cube)}) {
      ASSERT_FALSE(cases.empty());
      const bool search = cases.front() == 25;
      EXPECT_EQ(search, cases.size() == 1 && cases.back() == 25);
      int last = 0;
      for (const int c : cases) {
        EXPECT_GT(c, last);
        last = c;
      }
    }
    const CaseList middle = DetectMiddleEdgeCases(cube);
    int last = 0;
    bool sawInsert = false;
    for (const int c : middle) {
      if (c == 13) {
        EXPECT_FALSE(sawInsert);
        EXPECT_EQ(last, 0);
        last = 8;
        continue;
      }
      if (c <= 8) sawInsert = true;
      EXPECT_GT(c, last);
      last = c;
    }
    EXPECT_NE(sawInsert, middle.front() == 13);
  }
}

}  // namespace
