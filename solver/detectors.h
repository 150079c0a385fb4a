#pragma once

// The stage detectors: the solver's only view of the cube. Each reads stickers
// through GetSticker alone and returns the case numbers of its stage that hold on
// the cube, in the order of its tests; none of them changes anything.

#include <cstdint>
#include <list>

class CCube;

// Case numbers reported by a stage detector, in the order of its tests.
using CaseList = std::list<std::int32_t>;

// Stage 0, first cross: 1..24, or 25 alone when none of them holds.
CaseList DetectCrossCases(const CCube& cube);
// Stage 1, first corners: 1..24, or 25 alone when none of them holds.
CaseList DetectFirstCornerCases(const CCube& cube);
// Stage 2, middle edges: 1..8, or 13 when none of them holds; then 9..12.
CaseList DetectMiddleEdgeCases(const CCube& cube);
// Stage 3, last cross: 1..7.
CaseList DetectLastCrossCases(const CCube& cube);
// Stage 4, last edges: 1..6.
CaseList DetectLastEdgeCases(const CCube& cube);
// Stage 5, last corners: 1..5.
CaseList DetectLastCornerCases(const CCube& cube);
// Stage 6, corner twist: 1..3.
CaseList DetectCornerTwistCases(const CCube& cube);

// True when some element of cases equals code.
bool HasCase(int code, const CaseList& cases);

// True when (a, b, c) equals (d, e, f) in one of its six orders: whether a corner
// shows exactly the colours d, e, f, whatever its twist.
bool SameColors(int a, int b, int c, int d, int e, int f);
