// stickers: the 54 stickers of the cube, a line of nine for each face 1..6.
#include <iostream>

#include "cli/commands.h"
#include "cli/cube_args.h"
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

}  // namespace cli
