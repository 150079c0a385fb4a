#include "app/face_keys.h"

#include <utility>

#include "model/move.h"

int KeyFace(int key, Qt::KeyboardModifiers modifiers, bool* dir) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const bool shift = (modifiers & Qt::ShiftModifier) != 0;
  // Letters and where a Russian layout has them: U Г, R К, F А, D В, L Д, B И.
  const std::pair<int, char> letters[] = {
      {Qt::Key_U, 'U'}, {Qt::Key_R, 'R'}, {Qt::Key_F, 'F'}, {Qt::Key_D, 'D'},
      {Qt::Key_L, 'L'}, {Qt::Key_B, 'B'}, {0x0413, 'U'},    {0x041A, 'R'},
      {0x0410, 'F'},    {0x0412, 'D'},    {0x0414, 'L'},    {0x0418, 'B'},
  };
  for (const auto& [k, letter] : letters) {
    if (key == k) {
      *dir = !shift;
      return LetterFace(letter);
    }
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_6) {
    *dir = !shift;
    return key - Qt::Key_0;
  }
  // Shift with a digit gives the symbol above it on a US keyboard.
  const int shifted[] = {Qt::Key_Exclam, Qt::Key_At,      Qt::Key_NumberSign,
                         Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum};
  for (int face = 1; face <= 6; ++face) {
    if (key == shifted[face - 1] && shift) {
      *dir = false;
      return face;
    }
  }
  return 0;
}
