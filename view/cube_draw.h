#pragma once

// view/: how the cube is drawn with OpenGL 1.1 and GLU. It reads the cube of model/
// and knows no toolkit and no run state: the window hands it a current context.
//
// How the cube looks: the colour of each code and the box of each cubie. The model
// holds codes and slots only.

#include "view/geometry.h"
#include "view/stage_mask.h"

class CCube;

namespace view {

struct Rgb {
  float r, g, b;
};

// Edge of one cubie in model units; neighbouring boxes touch without a gap.
inline constexpr float kCubieSize = 0.8f;

// Indexed by colour code.
inline constexpr Rgb kPalette[6] = {
    {1.0f, 1.0f, 1.0f},                                  // 0 white
    {0.0f, 0.0f, 1.0f},                                  // 1 blue
    {200.0f / 255.0f, 20.0f / 255.0f, 150.0f / 255.0f},  // 2 magenta
    {0.0f, 1.0f, 0.0f},                                  // 3 green
    {1.0f, 0.0f, 0.0f},                                  // 4 red
    {1.0f, 1.0f, 0.0f},                                  // 5 yellow
};

// A code outside 0..5 comes only from a damaged cube file; it shows as a sticker
// of no colour of the cube's, so the user sees that it is unknown.
inline constexpr Rgb kUnknownColour = {0.5f, 0.5f, 0.5f};

constexpr Rgb StickerColour(int code) {
  return code >= 0 && code < 6 ? kPalette[code] : kUnknownColour;
}

// What the user may ask the stickers to show besides their colours: the letter of
// each colour's face (U R F D L B), for whoever cannot tell the colours apart, and
// code 2 in orange, the colour that sticker has on most real cubes; and the pieces
// shown by their role in a stage of the assembly (view/stage_mask.h). All off draw
// the cube exactly as before.
struct DrawOptions {
  bool letters = false;
  bool orange = false;
  StageMask mask;
  // A small second view in the bottom right corner: the cube seen from the opposite
  // side, so that the three faces the main view hides show too.
  bool hiddenFaces = false;
  friend bool operator==(const DrawOptions&, const DrawOptions&) = default;
};

// Code 2's colour with the orange option: as far from red as from yellow.
inline constexpr Rgb kOrange = {1.0f, 140.0f / 255.0f, 0.0f};

constexpr Rgb StickerColour(int code, const DrawOptions& options) {
  return options.orange && code == 2 ? kOrange : StickerColour(code);
}

// How a masked cube shows the roles of its pieces. Done pieces mixed this far
// toward a light grey, lit as usual: a darkened colour reads as another one (blue
// as navy, magenta as maroon), a paler one keeps its hue.
inline constexpr float kDoneShare = 0.5f;
inline constexpr Rgb kDoneGrey = {0.8f, 0.8f, 0.8f};
// Pieces not yet worked on: drawn unlit, so that it is one and the same grey on
// every face, darker than white and than a done white at their dimmest.
inline constexpr Rgb kNotYetGrey = {0.38f, 0.38f, 0.38f};
// The outline round the focus pieces' stickers, and the thin one round the place
// where the step's piece belongs, unlit: no colour of the cube's, shaded or dimmed,
// and not the arrow's.
inline constexpr Rgb kFocusOutline = {1.0f, 0.45f, 0.75f};
// The colour a sticker of colour `full` is drawn in before the light (the grey is
// not lit).
Rgb LookColour(StickerLook look, const Rgb& full);

// The letter of colour code 0..5: the face that carries it when solved ('?' for any
// other code).
char ColourLetter(int code);

// The letters are drawn unlit in one of these, dark on a light sticker and light on
// a dark one; neither is a colour of the cube's, shaded or not, so that they stay
// apart from every sticker.
inline constexpr Rgb kLetterDark = {40.0f / 255.0f, 40.0f / 255.0f, 40.0f / 255.0f};
inline constexpr Rgb kLetterLight = {1.0f, 1.0f, 220.0f / 255.0f};
// The one of the two that reads on a sticker of colour c.
Rgb LetterColour(const Rgb& c);

// The corner of the box of the cubie in slot x, y, z: (index - 1.5) * edge on each
// axis. The box reaches from there towards +x, +y and -z, so the lattice's centre
// lies one edge behind the origin the camera turns about.
constexpr Vec3 CubieCorner(int x, int y, int z) {
  return {(static_cast<float>(x) - 1.5f) * kCubieSize, (static_cast<float>(y) - 1.5f) * kCubieSize,
          (static_cast<float>(z) - 1.5f) * kCubieSize};
}

// The gap between a sticker's edge and its cubie's edge, and how far the sticker
// stands off the black body so that the depth test keeps it in front.
inline constexpr float kStickerInset = 0.06f;
inline constexpr float kStickerLift = 0.004f;

// The outer plane of face 1..6: its outward unit normal and its distance along it
// from the model origin; u and v span the plane.
struct FaceFrame {
  Vec3 normal;
  float offset;
  Vec3 u, v;
};
FaceFrame FaceGeometry(int face);
// The centre of sticker 1..9 of face 1..6 on the face's outer plane.
Vec3 StickerCentre(int face, int sticker);

// The layer of face 1..6 turned back by degrees still to go: rotated about the
// face's outward normal, positive counter-clockwise seen from outside.
struct LayerTurn {
  int face = 0;
  float degrees = 0.0f;
};
// The angle a layer is drawn at when `fraction` (0..1) of a quarter turn of face
// in direction dir has been shown: the model has already turned, so the layer is
// drawn turned back by what is still to go.
LayerTurn TurnStill(int face, bool dir, float fraction);
// Whether turn draws a layer turned at all: a face 1..6 and an angle other than 0.
bool IsTurning(const LayerTurn* turn);
// Whether the cubie in slot x, y, z lies in the outer layer of face.
bool InLayer(int face, int x, int y, int z);

// Brightness of a surface whose outward normal points nz towards the viewer (eye
// coordinates, unit length): 1 exactly when it faces the viewer, so that a face
// seen head on shows its colours exactly, darker as it turns away.
float Shade(float nz);

// Draws the 27 cubies: each a black body with six inset stickers, lit from the
// viewer. eyeRotation is the rotation part of the modelview matrix (column-major
// 3x3), used for the lighting and to stand the letters upright on the screen;
// turn, if any, is drawn rotated about its face's axis. Needs a current OpenGL
// context with the camera on the modelview matrix; leaves only the current colour
// changed.
void DrawCube(const CCube& cube, const float (&eyeRotation)[9], const LayerTurn* turn = nullptr,
              const DrawOptions& options = {});

}  // namespace view
