#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

#include "model/message.h"

// One quarter turn: face 1..6, dir true = clockwise seen from outside that face.
struct Move {
  std::int32_t face;
  bool dir;

  friend bool operator==(const Move&, const Move&) = default;
};

// Producers append at the back, players play from the front.
using MoveList = std::list<Move>;

// Notation: the face digit, then ' when dir is false ("3'", "6").
std::string MoveText(const Move& m);

// Moves separated by single blanks, without a trailing blank ("2' 6' 2").
std::string FormatMoves(const MoveList& moves);

// Letter notation of the faces: U top (6), R right (3), F front (2), D bottom (1),
// L left (5), B back (4). FaceLetter gives '?' outside 1..6, LetterFace 0 for any
// other character (lower case too).
char FaceLetter(int face);
int LetterFace(char letter);

// The same move in letters: "R", "R'".
std::string MoveLetterText(const Move& m);

// Letters separated by single blanks, without a trailing blank ("F' U' F").
std::string FormatMovesLetters(const MoveList& moves);

struct ParseResult {
  MoveList moves;
  bool ok = true;
  std::string badToken;  // the first piece of text that is not a move, when !ok
  int badPosition = 0;   // its first character, counted from 1 in characters (not bytes)
};

// Reads moves in either notation, freely mixed:
//   a digit 1..6 is a face, optionally followed by a prime;
//   a letter U R F D L B is a face, optionally followed by a prime, or by 2 for a half
//   turn (played as two quarter turns) with an optional prime: R2' is two
//   counter-clockwise quarter turns, the same cube as R2.
// A prime is ' (or the typographic ’ that copied texts often carry). Blanks separate
// moves but are not needed: "RUR'U'" is four moves. A digit is always a face, so "32"
// is faces 3 and 2 and "R22" is R2 and then face 2; "R'2" is refused as ambiguous
// (write R2' or R' 2). Lower-case letters (wide turns elsewhere) are refused.
// On failure no moves are returned; badToken runs from the first wrong character to
// the next blank or the next character that starts a move.
ParseResult ParseMoves(std::string_view text);

// "Неверный ход «X» в позиции N." for a failed parse.
Message MoveErrorMessage(const ParseResult& result);

class CCube;
void PlayMoves(CCube& cube, const MoveList& moves);
