#pragma once

// Facelet strings: the 54-letter text of a cube that other cube programs exchange.
//
// Faces in the order U R F D L B (top 6, right 3, front 2, bottom 1, left 5, back 4),
// nine letters each. Each letter names the face whose centre has that sticker's
// colour. A face is read row by row as seen from outside in the usual net (U above F,
// D below F, L F R B in a row): U's first row borders B, the first rows of F, R, B and
// L border U, and D's first row borders F. That is exactly the model's own sticker
// numbering 1..9 (CCube::StickerSlot), so letter k of face X is GetSticker(X, k).

#include <string>
#include <string_view>

class CCube;

inline constexpr int kFaceletCount = 54;

// The faces of the string in its order: U R F D L B.
inline constexpr int kFaceletFaces[6] = {6, 3, 2, 1, 5, 4};

struct FaceletsParse {
  enum class Error { kNone, kLength, kLetter };
  Error error = Error::kNone;
  // Letters in the text: every character but blanks.
  int length = 0;
  // The first character that is not one of U R F D L B (as UTF-8), if any, and its
  // position, counted from 1 in characters of the whole text, blanks included; the
  // error is kLetter only when the length is right.
  std::string character;
  int position = 0;
  // kNone: stickers per letter, in the string's face order U R F D L B.
  int counts[6] = {};
};

// Reads a facelet string. Blanks anywhere are ignored, so the nine-letter groups may
// be spaced or on lines of their own; only capital letters count. On success the cube
// is Init()ed and its 54 stickers take the string's colours, whatever the counts;
// each edge and corner cubie whose stickers match a real piece also gets that piece's
// hidden sides, turned with it, and each face centre keeps its solved orientation (a
// string cannot tell how far a centre has spun), so that the cube equals one reached
// by turns up to that spin. On failure the cube is left as it was.
FaceletsParse ParseFacelets(std::string_view text, CCube& cube);

// The cube's 54 stickers as letters. The letter of a colour is the face that carries
// it when solved, which is the face whose centre has it as long as the centres are in
// place (no turn moves them); a colour code outside 0..5 is written '?'.
std::string FormatFacelets(const CCube& cube);
