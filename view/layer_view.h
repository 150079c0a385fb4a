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

}  // namespace view
