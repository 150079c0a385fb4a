#pragma once

// Where to look from to watch the layer a stage of the assembly works on.

#include "view/camera.h"

namespace view {

// How squarely face 1..6 faces the viewer under orientation q: the eye-space z of its
// outward normal, 1 head on, 0 edge on, below 0 turned away.
float Facing(const Quat& q, int face);

// The orientation that shows the layer of stage 0..6 (7 is taken as 6): the bottom and
// the front from below for the first two stages, the front and the right from the
// side for the middle layer, the top from above for the last four. Each also turns
// the right face into view.
Quat LayerView(int stage);

// How a learner holds the cube: side face `front` (2 F, 3 R, 4 B, 5 L) towards the
// viewer, the top tilted into view, the face on its right turned in a little.
Quat HoldView(int front);

// The face of the cube that a learner looking at it from q calls `letter` (one of
// U D F B R L): F the face turned most towards them, U the one of the four around it
// that looks most upwards, R the one on their right; 0 for any other letter.
int FaceSeenAs(const Quat& q, char letter);

// The view after a whole-cube turn y (quarters 1) or y' (-1) in the learner's hands:
// about the face they see as the top, clockwise looking down on it.
Quat TurnedHold(const Quat& q, int quarters);

}  // namespace view
