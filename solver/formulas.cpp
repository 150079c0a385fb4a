// The formula library: one row of move text per stage and code, so that each
// sequence reads exactly like the tables the stages were designed from.
#include "solver/formulas.h"

namespace {

constexpr int kStages = 7;
constexpr int kCodes = 25;

// kTable[stage][code - 1]; nullptr where the stage has no formula for that code.
// The nine-move block of stage 4 is B(S) = 6 S' 6 6 S 6 S' 6 S.
// clang-format off
constexpr const char* kTable[kStages][kCodes] = {
    // Stage 0: first cross.
    {
        "2 2", "3 3", "5 5", "4 4",                              // 1..4: S S
        "6' 3' 2 3", "6' 4' 3 4", "6' 2' 5 2", "6' 5' 4 5",      // 5..8: 6' next(S)' S next(S)
        "2' 6' 2", "3' 6' 3", "5' 6' 5", "4' 6' 4",              // 9..12: S' 6' S
        "2 6' 2'", "3 6' 3'", "5 6' 5'", "4 6' 4'",              // 13..16: S 6' S'
        "2 2 6' 2 2", "3 3 6' 3 3", "5 5 6' 5 5", "4 4 6' 4 4",  // 17..20: S S 6' S S
        "2 2 6' 2 2", "3 3 6' 3 3", "5 5 6' 5 5", "4 4 6' 4 4",  // 21..24: as 17..20
        "6",                                                     // 25: search turn
    },
    // Stage 1: first corners.
    {
        "2' 6' 2", "5' 6' 5", "3' 6' 3", "4' 6' 4",  // 1..4: S' 6' S
        "3 6 3'", "2 6 2'", "4 6 4'", "5 6 5'",      // 5..8: S 6 S'
        "3 6' 3' 6 6 3 6 3'", "2 6' 2' 6 6 2 6 2'",  // 9..12: S 6' S' 6 6 S 6 S'
        "4 6' 4' 6 6 4 6 4'", "5 6' 5' 6 6 5 6 5'",  //
        "2' 6' 2", "5' 6' 5", "3' 6' 3", "4' 6' 4",  // 13..16: as 1..4
        "2' 6' 2", "5' 6' 5", "3' 6' 3", "4' 6' 4",  // 17..20: as 1..4
        "2 6' 2'", "3 6' 3'", "4 6' 4'", "5 6' 5'",  // 21..24: S 6' S'
        "6",                                         // 25: search turn
    },
    // Stage 2: middle edges.
    {
        "6' 5' 6 5 6 2 6' 2'", "6' 2' 6 2 6 3 6' 3'",  // 1..4: 6' prev(S)' 6 prev(S) 6 S 6' S'
        "6' 3' 6 3 6 4 6' 4'", "6' 4' 6 4 6 5 6' 5'",  //
        "6 3 6' 3' 6' 2' 6 2", "6 2 6' 2' 6' 5' 6 5",  // 5..8: 6 next(S) 6' next(S)' 6' S' 6 S
        "6 5 6' 5' 6' 4' 6 4", "6 4 6' 4' 6' 3' 6 3",  //
        "6 3 6' 3' 6' 2' 6 2", "6 2 6' 2' 6' 5' 6 5",  // 9..12: as 5..8
        "6 5 6' 5' 6' 4' 6 4", "6 4 6' 4' 6' 3' 6 3",  //
        "6",                                           // 13: search turn
    },
    // Stage 3: last cross.
    {
        "2 6 3 6' 3' 2'", "5 6 2 6' 2' 5'", "3 6 4 6' 4' 3'", "4 6 5 6' 5' 4'",  // S 6 next(S) 6' next(S)' S'
        "2 3 6 3' 6' 2'", "3 4 6 4' 6' 3'",  // S next(S) 6 next(S)' 6' S'
        "2 6 3 6' 3' 2' 3 4 6 4' 6' 3'",     // code 1, then code 6
    },
    // Stage 4: last edges.
    {
        "6 5' 6 6 5 6 5' 6 5",                                                    // B(5)
        "6 4' 6 6 4 6 4' 6 4",                                                    // B(4)
        "6 3' 6 6 3 6 3' 6 3 6 4' 6 6 4 6 4' 6 4 6 3' 6 6 3 6 3' 6 3",            // B(3) B(4) B(3)
        "6 2' 6 6 2 6 2' 6 2",                                                    // B(2)
        "6 4' 6 6 4 6 4' 6 4 6 5' 6 6 5 6 5' 6 5 6 4' 6 6 4 6 4' 6 4",            // B(4) B(5) B(4)
        "6 3' 6 6 3 6 3' 6 3",                                                    // B(3)
    },
    // Stage 5: last corners; commutators of three side faces that leave face 6 alone.
    {
        "2' 5' 2 3' 2' 5 2 3",  // A' B' A C' A' B A C: 2, 5, 3
        "3' 2' 5' 2 3 2' 5 2",  // A' B' C' B A B' C B: 3, 2, 5
        "2' 5' 4' 5 2 5' 4 5",  // A' B' C' B A B' C B: 2, 5, 4
        "4' 3' 4 5' 4' 3 4 5",  // A' B' A C' A' B A C: 4, 3, 5
        "5' 4' 3' 4 5 4' 3 4",  // A' B' C' B A B' C B: 5, 4, 3
    },
    // Stage 6: corner twist; code 2 undoes code 1.
    {
        "2' 3 2 3' 2' 3 2 3'",
        "3 2' 3' 2 3 2' 3' 2",
        "6'",
    },
};
// clang-format on

}  // namespace

MoveList Formula(int stage, int code) {
  if (stage < 0 || stage >= kStages || code < 1 || code > kCodes) return MoveList();
  const char* text = kTable[stage][code - 1];
  if (text == nullptr) return MoveList();
  // The table holds only valid moves (the tests check every row), so parsing cannot fail.
  return ParseMoves(text).moves;
}

void AddMove(MoveList& list, int face, bool dir) {
  list.push_back(Move{face, dir});
}
