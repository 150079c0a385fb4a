// The seven stage detectors. Each reads stickers only through GetSticker and
// appends its case numbers in the order of its rows.
#include "solver/detectors.h"

#include "model/cube.h"

namespace {

// Shorthand for the sticker colour of sticker n on face f.
class Stickers {
 public:
  explicit Stickers(const CCube& c) : cube(c) {}
  int operator()(int face, int sticker) const { return cube.GetSticker(face, sticker); }

 private:
  const CCube& cube;
};

}  // namespace

CaseList DetectCrossCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  // A colour-1 edge in the face-6 layer above its own side face, colour 1 up.
  if (s(2, 2) == 2 && s(6, 8) == 1) cases.push_back(1);
  if (s(3, 2) == 3 && s(6, 6) == 1) cases.push_back(2);
  if (s(5, 2) == 5 && s(6, 4) == 1) cases.push_back(3);
  if (s(4, 2) == 4 && s(6, 2) == 1) cases.push_back(4);
  // The same edge with colour 1 on the side face.
  if (s(2, 2) == 1 && s(6, 8) == 2) cases.push_back(5);
  if (s(3, 2) == 1 && s(6, 6) == 3) cases.push_back(6);
  if (s(5, 2) == 1 && s(6, 4) == 5) cases.push_back(7);
  if (s(4, 2) == 1 && s(6, 2) == 4) cases.push_back(8);
  // Colour 1 in a middle slot.
  if (s(2, 6) == 1) cases.push_back(9);
  if (s(3, 6) == 1) cases.push_back(10);
  if (s(5, 6) == 1) cases.push_back(11);
  if (s(4, 6) == 1) cases.push_back(12);
  if (s(2, 4) == 1) cases.push_back(13);
  if (s(3, 4) == 1) cases.push_back(14);
  if (s(5, 4) == 1) cases.push_back(15);
  if (s(4, 4) == 1) cases.push_back(16);
  // Flipped in the face-1 layer.
  if (s(2, 8) == 1) cases.push_back(17);
  if (s(3, 8) == 1) cases.push_back(18);
  if (s(5, 8) == 1) cases.push_back(19);
  if (s(4, 8) == 1) cases.push_back(20);
  // Colour 1 down but above the wrong side face.
  if (s(1, 2) == 1 && s(2, 8) != 2) cases.push_back(21);
  if (s(1, 6) == 1 && s(3, 8) != 3) cases.push_back(22);
  if (s(1, 4) == 1 && s(5, 8) != 5) cases.push_back(23);
  if (s(1, 8) == 1 && s(4, 8) != 4) cases.push_back(24);
  if (cases.empty()) cases.push_back(25);
  return cases;
}

CaseList DetectFirstCornerCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  // A colour-1 corner directly above its home, in each of its three twists.
  if (s(2, 3) == 1 && s(3, 1) == 3 && s(6, 9) == 2) cases.push_back(1);
  if (s(5, 3) == 1 && s(2, 1) == 2 && s(6, 7) == 5) cases.push_back(2);
  if (s(3, 3) == 1 && s(4, 1) == 4 && s(6, 3) == 3) cases.push_back(3);
  if (s(4, 3) == 1 && s(5, 1) == 5 && s(6, 1) == 4) cases.push_back(4);
  if (s(2, 3) == 2 && s(3, 1) == 1 && s(6, 9) == 3) cases.push_back(5);
  if (s(5, 3) == 5 && s(2, 1) == 1 && s(6, 7) == 2) cases.push_back(6);
  if (s(3, 3) == 3 && s(4, 1) == 1 && s(6, 3) == 4) cases.push_back(7);
  if (s(4, 3) == 4 && s(5, 1) == 1 && s(6, 1) == 5) cases.push_back(8);
  if (s(2, 3) == 3 && s(3, 1) == 2 && s(6, 9) == 1) cases.push_back(9);
  if (s(5, 3) == 2 && s(2, 1) == 5 && s(6, 7) == 1) cases.push_back(10);
  if (s(3, 3) == 4 && s(4, 1) == 3 && s(6, 3) == 1) cases.push_back(11);
  if (s(4, 3) == 5 && s(5, 1) == 4 && s(6, 1) == 1) cases.push_back(12);
  // Colour 1 of a face-1 corner showing on a side face.
  if (s(2, 9) == 1) cases.push_back(13);
  if (s(5, 9) == 1) cases.push_back(14);
  if (s(3, 9) == 1) cases.push_back(15);
  if (s(4, 9) == 1) cases.push_back(16);
  if (s(3, 7) == 1) cases.push_back(17);
  if (s(2, 7) == 1) cases.push_back(18);
  if (s(4, 7) == 1) cases.push_back(19);
  if (s(5, 7) == 1) cases.push_back(20);
  // Colour 1 down on a corner that does not belong there.
  if (s(1, 1) == 1 && (s(5, 9) != 5 || s(2, 7) != 2)) cases.push_back(21);
  if (s(1, 3) == 1 && (s(2, 9) != 2 || s(3, 7) != 3)) cases.push_back(22);
  if (s(1, 9) == 1 && (s(3, 9) != 3 || s(4, 7) != 4)) cases.push_back(23);
  if (s(1, 7) == 1 && (s(4, 9) != 4 || s(5, 7) != 5)) cases.push_back(24);
  if (cases.empty()) cases.push_back(25);
  return cases;
}

CaseList DetectMiddleEdgeCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  // A face-6 edge that can go down into a slot next to the side face it stands on.
  if (s(2, 2) == 2 && s(6, 8) == 5) cases.push_back(1);
  if (s(3, 2) == 3 && s(6, 6) == 2) cases.push_back(2);
  if (s(4, 2) == 4 && s(6, 2) == 3) cases.push_back(3);
  if (s(5, 2) == 5 && s(6, 4) == 4) cases.push_back(4);
  if (s(2, 2) == 2 && s(6, 8) == 3) cases.push_back(5);
  if (s(5, 2) == 5 && s(6, 4) == 2) cases.push_back(6);
  if (s(4, 2) == 4 && s(6, 2) == 5) cases.push_back(7);
  if (s(3, 2) == 3 && s(6, 6) == 4) cases.push_back(8);
  // Nothing to insert: appended before the unsolved slots, which are then listed.
  if (cases.empty()) cases.push_back(13);
  if (s(3, 4) != 3 || s(2, 6) != 2) cases.push_back(9);
  if (s(2, 4) != 2 || s(5, 6) != 5) cases.push_back(10);
  if (s(5, 4) != 5 || s(4, 6) != 4) cases.push_back(11);
  if (s(4, 4) != 4 || s(3, 6) != 3) cases.push_back(12);
  return cases;
}

CaseList DetectLastCrossCases(const CCube& cube) {
  const Stickers s(cube);
  const auto six = [&s](int f1, int n1, int f2, int n2, int f3, int n3, int f4, int n4) {
    return s(f1, n1) == 6 && s(f2, n2) == 6 && s(f3, n3) == 6 && s(f4, n4) == 6;
  };
  CaseList cases;
  if (six(2, 2, 3, 2, 6, 2, 6, 4)) cases.push_back(1);
  if (six(2, 2, 5, 2, 6, 2, 6, 6)) cases.push_back(2);
  if (six(4, 2, 3, 2, 6, 4, 6, 8)) cases.push_back(3);
  if (six(4, 2, 5, 2, 6, 6, 6, 8)) cases.push_back(4);
  if (six(2, 2, 4, 2, 6, 4, 6, 6)) cases.push_back(5);
  if (six(3, 2, 5, 2, 6, 2, 6, 8)) cases.push_back(6);
  if (six(2, 2, 3, 2, 4, 2, 5, 2)) cases.push_back(7);
  return cases;
}

CaseList DetectLastEdgeCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  if (s(3, 2) == 2) cases.push_back(1);
  if (s(5, 2) == 2) cases.push_back(2);
  if (s(4, 2) == 2) cases.push_back(3);
  if (s(4, 2) == 3) cases.push_back(4);
  if (s(5, 2) == 3) cases.push_back(5);
  if (s(5, 2) == 4) cases.push_back(6);
  return cases;
}

CaseList DetectLastCornerCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  if (SameColors(s(5, 3), s(2, 1), s(6, 7), 2, 3, 6)) cases.push_back(1);
  if (SameColors(s(3, 3), s(4, 1), s(6, 3), 2, 3, 6)) cases.push_back(2);
  if (SameColors(s(4, 3), s(5, 1), s(6, 1), 2, 3, 6)) cases.push_back(3);
  if (SameColors(s(5, 3), s(2, 1), s(6, 7), 3, 4, 6)) cases.push_back(4);
  if (SameColors(s(4, 3), s(5, 1), s(6, 1), 3, 4, 6)) cases.push_back(5);
  return cases;
}

CaseList DetectCornerTwistCases(const CCube& cube) {
  const Stickers s(cube);
  CaseList cases;
  if (s(3, 1) == 6) cases.push_back(1);
  if (s(2, 3) == 6) cases.push_back(2);
  if (s(2, 1) == 2 && s(2, 3) == 2 && s(3, 1) == 3 && s(3, 3) == 3 && s(4, 1) == 4 && s(4, 3) == 4 &&
      s(5, 1) == 5 && s(5, 3) == 5) {
    cases.push_back(3);
  }
  return cases;
}

bool HasCase(int code, const CaseList& cases) {
  for (const std::int32_t c : cases) {
    if (c == code) return true;
  }
  return false;
}

bool SameColors(int a, int b, int c, int d, int e, int f) {
  return (a == d && b == e && c == f) || (a == d && b == f && c == e) || (a == e && b == d && c == f) ||
         (a == e && b == f && c == d) || (a == f && b == d && c == e) || (a == f && b == e && c == d);
}
