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
    std::cerr << "mirvalda-cli: неверный ход «" << parsed.badToken << "».\n";
    return std::nullopt;
  }
  return std::move(parsed.moves);
}

int CubeFromArgs(Args args, CCube& cube) {
  cube.SetCubieSize(0.8f);
  cube.Init();
  if (const int status = TakeZltOption(args, cube); status != 0) return status;
  const std::optional<MoveList> moves = MovesFromArgs(args);
  if (!moves) return kUsage;
  PlayMoves(cube, *moves);
  return 0;
}

}  // namespace cli
