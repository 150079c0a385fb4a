#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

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

struct ParseResult {
  MoveList moves;
  bool ok = true;
  std::string badToken;  // the first token that is not a move, when !ok
};

// Parses moves separated by any white space. Each token is a digit 1..6, optionally
// followed by a single '.
ParseResult ParseMoves(std::string_view text);

class CCube;
void PlayMoves(CCube& cube, const MoveList& moves);
