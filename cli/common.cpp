#include "cli/common.h"

#include <iostream>

namespace cli {

std::optional<MoveList> MovesFromArgs(const Args& args) {
  std::string text;
  for (const std::string& a : args) {
    text += a;
    text += ' ';
  }
  ParseResult parsed = ParseMoves(text);
  if (!parsed.ok) {
    std::cerr << "mirvalda-cli: bad move '" << parsed.badToken << "'\n";
    return std::nullopt;
  }
  return std::move(parsed.moves);
}

}  // namespace cli
