#pragma once

// view/: how the cube is drawn with OpenGL 1.1 and GLU. It reads the cube of model/
// and knows no toolkit and no run state: the window hands it a current context.
//
// How the cube looks: the colour of each code and the box of each cubie. The model
// holds codes and slots only.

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

struct Point {
  float x, y, z;
};

// The corner of the box of the cubie in slot x, y, z: (index - 1.5) * edge on each
// axis. The box reaches from there towards +x, +y and -z, so the lattice's centre
// lies one edge behind the origin the camera turns about.
constexpr Point CubieCorner(int x, int y, int z) {
  return {(static_cast<float>(x) - 1.5f) * kCubieSize, (static_cast<float>(y) - 1.5f) * kCubieSize,
          (static_cast<float>(z) - 1.5f) * kCubieSize};
}

// Draws the 27 cubies in slot order, six flat-coloured quads each, interior sides
// included: the depth test hides what is not seen. Needs a current OpenGL context
// with the camera on the modelview matrix; leaves only the current colour changed.
void DrawCube(const CCube& cube);

}  // namespace view
