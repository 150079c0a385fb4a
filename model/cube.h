#pragma once

// The puzzle state: a 3x3x3 lattice of cubies, each with a colour on all six sides.
//
// Axes: x grows to the right, y upwards, z towards the viewer (start-up view).
// Side index s of a cubie names a lattice direction, not a cubie-relative one:
//   0 -y, 1 +z, 2 +x, 3 -z, 4 -x, 5 +y.
// Face f (1..6) is the outer layer in the direction of side f - 1:
//   1 bottom, 2 front, 3 right, 4 back, 5 left, 6 top.
// Colour codes 0..5 are stored; GetSticker answers code + 1, i.e. the face that
// carries that colour when the cube is solved.

namespace colours {
inline constexpr int kCount = 6;
struct Rgb {
  float r, g, b;
};
// Indexed by colour code: white, blue, magenta, green, red, yellow.
inline constexpr Rgb kTable[kCount] = {
    {1.0f, 1.0f, 1.0f},
    {0.0f, 0.0f, 1.0f},
    {200.0f / 255.0f, 20.0f / 255.0f, 150.0f / 255.0f},
    {0.0f, 1.0f, 0.0f},
    {1.0f, 0.0f, 0.0f},
    {1.0f, 1.0f, 0.0f},
};
}  // namespace colours

class CSideColor {
 public:
  int code = 0;
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;

  // Codes outside 0..5 are stored as they are but keep the previous drawn colour.
  void SetCode(int newCode);
  int GetCode() const { return code; }
};

class CCubie {
 public:
  CSideColor sides[6];
  float size;
  float cornerX;
  float cornerY;
  float cornerZ;
  int x;
  int y;
  int z;

  CCubie() : size(0.0f), cornerX(0.0f), cornerY(0.0f), cornerZ(0.0f), x(0), y(0), z(0) {}
  CCubie(const CCubie&) = default;
  CCubie& operator=(const CCubie&) = default;
  virtual ~CCubie() = default;

  void SetSize(float s) { size = s; }
  void SetX(int v) { x = v; }
  void SetY(int v) { y = v; }
  void SetZ(int v) { z = v; }
  int GetX() const { return x; }
  int GetY() const { return y; }
  int GetZ() const { return z; }

  void ResetColors();
  void SetColor(int side, int code) { sides[side].SetCode(code); }
  int GetColor(int side) const { return sides[side].GetCode(); }
  void UpdateCorner();

  // Quarter turns of this cubie about one axis (right-hand rule on the positive axis).
  void RotateXPos();
  void RotateXNeg();
  void RotateYPos();
  void RotateYNeg();
  void RotateZPos();
  void RotateZNeg();

  // Immediate-mode OpenGL drawing; defined in the view library so that the model
  // itself needs no graphics library.
  void Draw() const;
};

class CCube {
 public:
  CCubie cubies[3][3][3];
  float cubieSize = 0.0f;

  CCube() = default;
  CCube(const CCube&) = default;
  CCube& operator=(const CCube&) = default;
  virtual ~CCube() = default;

  void SetCubieSize(float size) { cubieSize = size; }
  void Init();

  int GetCubieColor(int x, int y, int z, int side) const { return cubies[x][y][z].GetColor(side); }
  void SetCubieColor(int x, int y, int z, int side, int code) { cubies[x][y][z].SetColor(side, code); }
  int GetSticker(int face, int sticker) const;

  // dir true: clockwise as seen from outside the face. Faces outside 1..6 do nothing.
  void TurnFace(int face, bool dir);

  void RotateLayerXPos(int layer);
  void RotateLayerXNeg(int layer);
  void RotateLayerYPos(int layer);
  void RotateLayerYNeg(int layer);
  void RotateLayerZPos(int layer);
  void RotateLayerZNeg(int layer);
  void SortCubies();

  // Draws the 27 cubies in slot order; defined in the view library.
  void Draw() const;

  // Slot of sticker 1..9 of face 1..6 (row by row in the standard unfolding).
  struct Slot {
    int x, y, z;
  };
  static Slot StickerSlot(int face, int sticker);
};
