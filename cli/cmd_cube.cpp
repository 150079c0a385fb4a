// stickers and zlt: show the cube after a sequence of moves from the solved state
// or from a cube file.
#include <iostream>

#include "cli/common.h"
#include "model/cube.h"

namespace cli {

namespace {
// The solved cube, or the cube of "--zlt FILE", after the moves; 0 or the exit status.
int CubeAfter(Args args, CCube& cube) {
  cube.SetCubieSize(0.8f);
  cube.Init();
  if (const int status = TakeZltOption(args, cube); status != 0) return status;
  std::optional<MoveList> moves = MovesFromArgs(args);
  if (!moves) return kUsage;
  PlayMoves(cube, *moves);
  return 0;
}
}  // namespace

int CmdStickers(const Args& args) {
  CCube cube;
  if (const int status = CubeAfter(args, cube); status != 0) return status;
  for (int face = 1; face <= 6; ++face) {
    for (int n = 1; n <= 9; ++n) std::cout << cube.GetSticker(face, n);
    std::cout << '\n';
  }
  return 0;
}

int CmdZlt(const Args& args) {
  CCube cube;
  if (const int status = CubeAfter(args, cube); status != 0) return status;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) std::cout << cube.GetCubieColor(x, y, z, s);
  std::cout << '\n';
  return 0;
}

}  // namespace cli
