#pragma once

// The formula library: for each stage 0..6 and code 1..25, one fixed sequence of
// quarter turns, or none.

#include "model/move.h"

// The sequence of `code` in the variant of `stage`: a fresh list on every call,
// empty where the stage has no formula of that code (and for any stage outside 0..6).
MoveList Formula(int stage, int code);

// Appends the move {face, dir} at the back of list.
void AddMove(MoveList& list, int face, bool dir);
