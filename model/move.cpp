#include "model/move.h"

#include "model/cube.h"

std::string MoveText(const Move& m) {
  std::string s(1, static_cast<char>('0' + m.face));
  if (!m.dir) s += '\'';
  return s;
}

std::string FormatMoves(const MoveList& moves) {
  std::string out;
  for (const Move& m : moves) {
    if (!out.empty()) out += ' ';
    out += MoveText(m);
  }
  return out;
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

ParseResult ParseMoves(std::string_view text) {
  ParseResult result;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (start == i) break;
    const std::string_view token = text.substr(start, i - start);
    const bool digit = token[0] >= '1' && token[0] <= '6';
    const bool plain = token.size() == 1;
    const bool primed = token.size() == 2 && token[1] == '\'';
    if (!digit || !(plain || primed)) {
      result.ok = false;
      result.badToken = std::string(token);
      result.moves.clear();
      return result;
    }
    result.moves.push_back(Move{token[0] - '0', plain});
  }
  return result;
}

void PlayMoves(CCube& cube, const MoveList& moves) {
  for (const Move& m : moves) cube.TurnFace(m.face, m.dir);
}
