#pragma once

#include <Qt>

// The face and direction a key names, or face 0: U R F D L B and 1..6 (also where a
// Russian layout puts Г К А В Д И, and the shifted digits of a US keyboard); Shift
// means counter-clockwise. Turns by key take the face to turn; the colour editor the
// colour, since colour c is face c's when the cube is assembled.
int KeyFace(int key, Qt::KeyboardModifiers modifiers, bool* dir);
