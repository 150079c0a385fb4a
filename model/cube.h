#pragma once

// model/: the cube itself, plain values with no toolkit, no drawing and no threads;
// it uses the standard library only.
//
// The puzzle state: a 3x3x3 lattice of cubies, each with a colour code on all six
// sides. Colours as seen and the cubies' geometry belong to the view.
//
// Axes: x grows to the right, y upwards, z towards the viewer (start-up view).
// Side index s of a cubie names a lattice direction, not a cubie-relative one:
//   0 -y, 1 +z, 2 +x, 3 -z, 4 -x, 5 +y.
// Face f (1..6) is the outer layer in the direction of side f - 1:
//   1 bottom, 2 front, 3 right, 4 back, 5 left, 6 top.
// Colour codes 0..5 (white, blue, magenta, green, red, yellow) are stored;
// GetSticker answers code + 1, i.e. the face that carries that colour when the cube
// is solved.

class CSideColor {
 public:
  int code = 0;

  // Any code is stored as it is: only a damaged cube file gives one outside 0..5.
  void SetCode(int newCode) { code = newCode; }
  int GetCode() const { return code; }
};

class CCubie {
 public:
  CSideColor sides[6];
  int x = 0;
  int y = 0;
  int z = 0;

  CCubie() = default;
  CCubie(const CCubie&) = default;
  CCubie& operator=(const CCubie&) = default;
  virtual ~CCubie() = default;

  void SetX(int v) { x = v; }
  void SetY(int v) { y = v; }
  void SetZ(int v) { z = v; }
  int GetX() const { return x; }
  int GetY() const { return y; }
  int GetZ() const { return z; }

  void ResetColors();
  void SetColor(int side, int code) { sides[side].SetCode(code); }
  int GetColor(int side) const { return sides[side].GetCode(); }

  // Quarter turns of this cubie about one axis (right-hand rule on the positive
  // axis): four side values move along a cycle and two lattice indices turn.
  void RotateXPos();
  void RotateXNeg();
  void RotateYPos();
  void RotateYNeg();
  void RotateZPos();
  void RotateZNeg();
};

class CCube {
 public:
  // Every cubie stands in the slot its own indices name, and has since Init.
  CCubie cubies[3][3][3];

  // Solved from the start.
  CCube() { Init(); }
  CCube(const CCube&) = default;
  CCube& operator=(const CCube&) = default;
  virtual ~CCube() = default;

  // Back to the solved state, whatever came before.
  void Init();

  int GetCubieColor(int x, int y, int z, int side) const { return cubies[x][y][z].GetColor(side); }
  void SetCubieColor(int x, int y, int z, int side, int code) { cubies[x][y][z].SetColor(side, code); }
  int GetSticker(int face, int sticker) const;

  // dir true: clockwise as seen from outside the face. Faces outside 1..6 do nothing.
  void TurnFace(int face, bool dir);

  // Each turns the nine cubies of one layer (index 0..2 on that axis) a quarter
  // turn, with the result of rotating each of them and then SortCubies.
  void RotateLayerXPos(int layer);
  void RotateLayerXNeg(int layer);
  void RotateLayerYPos(int layer);
  void RotateLayerYNeg(int layer);
  void RotateLayerZPos(int layer);
  void RotateLayerZNeg(int layer);
  // Moves every cubie into the slot given by its own indices.
  void SortCubies();

  // Slot of sticker 1..9 of face 1..6 (row by row in the standard unfolding).
  struct Slot {
    int x, y, z;
  };
  static Slot StickerSlot(int face, int sticker);

  // The same arrangement: every side of every cubie, hidden ones too, carries the
  // same code. (A cubie's lattice indices always match its slot.)
  friend bool operator==(const CCube& a, const CCube& b);

 private:
  void TurnLayer(int rotation, int layer);
};
