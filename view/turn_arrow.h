#pragma once

// The arrow of the next quarter turn, drawn over the cube so that a learner sees
// which layer moves and which way before it does.
//
// Its form depends on how the turning face is seen:
// - seen well enough: a curved arrow round the face's centre, over its stickers,
//   clockwise or not as seen looking at that face;
// - seen edge-on or from behind: a straight arrow along the layer's row of stickers
//   on each side face that is seen, pointing the way those stickers move;
// - none of those rows seen either (the opposite face looked at almost head-on): an
//   arrow beside each side of the layer, in the layer's middle plane, out of the
//   cube, so that they show round the cube's outline, partly hidden behind it.

#include "view/camera.h"
#include "view/cube_draw.h"

namespace view {

// Face 1..6 (any other: no arrow) and dir as a move's: true clockwise seen from
// outside that face.
struct TurnArrow {
  int face = 0;
  bool dir = true;
};

// No colour of the cube's, shaded or not, nor the grey of an unknown code: the
// arrow is drawn unlit in exactly this colour, inside a dark outline that keeps it
// apart from the white and yellow stickers it crosses.
inline constexpr Rgb kArrowColour = {0.0f, 200.0f / 255.0f, 1.0f};
inline constexpr Rgb kArrowOutline = {0.0f, 40.0f / 255.0f, 60.0f / 255.0f};

// Draws the arrow over the cube drawn by DrawCube with the same camera: after it,
// with the depth test on and depth writes off, standing off the stickers so that
// the cube hides the arrow only where the cube is in front of it. Needs a current
// OpenGL context with the camera on the modelview matrix; leaves only the current
// colour changed.
void DrawTurnArrow(const TurnArrow& arrow, const CCamera& camera);

}  // namespace view
