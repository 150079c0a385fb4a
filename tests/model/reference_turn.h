#pragma once

// The quarter turn as the cube first made it, kept as the yardstick for the
// table-driven turn of CCube: each cubie of the layer is rotated where it stands,
// then SortCubies moves all 27 into the slots their new indices name. It works on
// the public fields of CCube only and shares no code with the model's turn.

#include "model/cube.h"

namespace reference {

// Rotations of one cubie, by the name of CCubie's operation.
enum class Axis { kXPos, kXNeg, kYPos, kYNeg, kZPos, kZNeg };

void RotateCubie(CCubie& cubie, Axis axis);

// Rotates the nine cubies whose index on the rotation's axis is layer, then sorts.
void RotateLayer(CCube& cube, Axis axis, int layer);

// Every cubie into the slot of its own indices, through a temporary lattice.
void SortCubies(CCube& cube);

// Faces outside 1..6 change nothing.
void TurnFace(CCube& cube, int face, bool dir);

}  // namespace reference
