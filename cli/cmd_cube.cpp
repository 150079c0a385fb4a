// stickers and zlt: show the cube after a sequence of moves from the solved state
// or from a cube file.
#include <iostream>

#include "cli/common.h"
#include "model/cube.h"

namespace cli {

int CmdStickers(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;
  for (int face = 1; face <= 6; ++face) {
    for (int n = 1; n <= 9; ++n) std::cout << cube.GetSticker(face, n);
    std::cout << '\n';
  }
  return 0;
}

int CmdZlt(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) std::cout << cube.GetCubieColor(x, y, z, s);
  std::cout << '\n';
  return 0;
}

}  // namespace cli
