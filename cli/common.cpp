/*
 * Turns command arguments into a cube: the options that set it are handled first, then the
 * remaining words are parsed as moves and played on it.
 */
#include "cli/common.h"

#include <iostream>

#include "cli/language.h"

namespace cli {

std::optional<MoveList> MovesFromArgs(const Args& args) {
  std::string text;
  for (const std::string& a : args) {
    text += a;
    text += ' ';
  }
  ParseResult parsed = ParseMoves(text);
  if (!parsed.ok) {
    // The words of MoveErrorMessage, in the chosen language.
    std::cerr << "mirvalda-cli: "
              << Fill(Tr("Cli", "Неверный ход «%1» в позиции %2."),
                      {parsed.badToken, std::to_string(parsed.badPosition)})
              << '\n';
    return std::nullopt;
  }
  return std::move(parsed.moves);
}

// args is taken by value because TakeZltOption erases what it has read, and the caller's list must
// not change.
int CubeFromArgs(Args args, CCube& cube, bool keepUnsolvable) {
  if (const int status = TakeFaceletsOption(args, cube, keepUnsolvable); status != 0) return status;
  if (const int status = TakeZltOption(args, cube); status != 0) return status;
  const std::optional<MoveList> moves = MovesFromArgs(args);
  if (!moves) return kUsage;
  PlayMoves(cube, *moves);
  return 0;
}

}  // namespace cli
